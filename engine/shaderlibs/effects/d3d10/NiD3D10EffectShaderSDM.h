#pragma once
// The Direct3D 10 effect-file shader library. Its shutdown releases the
// effect library's state once that exists.
#include "engine/core/libraries/NiD3D10RendererSDM.h"
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiD3D10EffectShader);
static NiD3D10EffectShaderSDM NiD3D10EffectShaderSDMObject;
