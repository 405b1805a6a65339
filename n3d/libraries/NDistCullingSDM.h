#pragma once
// The 3D layer's distance-culling library. While it is initialised it holds
// the name of the culling-distance extra data.
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/system/NiFixedString.h"

NiDeclareSDM(NDistCulling);
static NDistCullingSDM NDistCullingSDMObject;

// Null before the library initialises and after it shuts down.
struct NDistCullingNames {
  static NiFixedString ms_kCullingDistance;  // "CullingDistance"
};
