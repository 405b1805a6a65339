#pragma once
// The Direct3D 9 renderer library. The renderer's static set-up joins it
// when the renderer is built.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiDX9Renderer);
static NiDX9RendererSDM NiDX9RendererSDMObject;
