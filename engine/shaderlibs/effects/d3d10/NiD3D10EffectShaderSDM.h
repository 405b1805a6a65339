#pragma once
// The Direct3D 10 effect-file shader library's registration: it starts
// after the Direct3D 10 renderer and the mesh, task and main libraries. Its
// set-up and shutdown do nothing.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/renderers/d3d10/NiD3D10RendererSDM.h"

NiDeclareSDM(NiD3D10EffectShader);
static NiD3D10EffectShaderSDM NiD3D10EffectShaderSDMObject;
