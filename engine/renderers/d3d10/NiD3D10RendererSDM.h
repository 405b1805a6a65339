#pragma once
// The Direct3D 10 renderer library. The renderer's static set-up joins it
// when the renderer is built.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiD3D10Renderer);
static NiD3D10RendererSDM NiD3D10RendererSDMObject;
