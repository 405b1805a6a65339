#pragma once
// The Direct3D 9 effect-file shader library. Its shutdown releases the
// effect library's state once that exists.
#include "engine/core/libraries/NiDX9RendererSDM.h"
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiD3DXEffectShader);
static NiD3DXEffectShaderSDM NiD3DXEffectShaderSDMObject;
