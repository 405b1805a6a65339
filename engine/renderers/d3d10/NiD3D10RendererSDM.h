#pragma once
// The Direct3D 10 renderer library. The renderer's static set-up joins it
// when the renderer is built.
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiD3D10Renderer);
static NiD3D10RendererSDM NiD3D10RendererSDMObject;
