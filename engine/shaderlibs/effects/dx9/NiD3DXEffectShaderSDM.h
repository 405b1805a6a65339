#pragma once
// The Direct3D 9 effect-file shader library's registration: it starts after
// the Direct3D 9 renderer and the mesh, task and main libraries. Its set-up
// and shutdown do nothing.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/renderers/dx9/NiDX9RendererSDM.h"

NiDeclareSDM(NiD3DXEffectShader);
static NiD3DXEffectShaderSDM NiD3DXEffectShaderSDMObject;
