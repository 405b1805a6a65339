#pragma once
// The Direct3D 9 effect-file shader library. Its shutdown releases the
// effect library's state once that exists.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/renderers/dx9/NiDX9RendererSDM.h"

NiDeclareSDM(NiD3DXEffectShader);
static NiD3DXEffectShaderSDM NiD3DXEffectShaderSDMObject;
