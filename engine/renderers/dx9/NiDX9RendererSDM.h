#pragma once
// The Direct3D 9 renderer library. The renderer's static set-up joins it
// when the renderer is built.
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiDX9Renderer);
static NiDX9RendererSDM NiDX9RendererSDMObject;
