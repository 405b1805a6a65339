#pragma once
// The binary shader library's registration: it starts after the main, mesh
// and task libraries and both renderers. Its set-up and shutdown do nothing.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/renderers/d3d10/NiD3D10RendererSDM.h"
#include "engine/renderers/dx9/NiDX9RendererSDM.h"

NiDeclareSDM(NSBShaderLib);
static NSBShaderLibSDM NSBShaderLibSDMObject;
