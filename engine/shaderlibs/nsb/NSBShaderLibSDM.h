#pragma once
// The binary shader library. Its shutdown releases the shader library's
// state once that exists.
#include "engine/core/NiMainSDM.h"
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/libraries/NiDX9RendererSDM.h"
#include "engine/core/libraries/NiD3D10RendererSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NSBShaderLib);
static NSBShaderLibSDM NSBShaderLibSDMObject;
