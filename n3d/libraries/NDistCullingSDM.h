#pragma once
// The 3D layer's distance-culling library. While it is initialised it holds
// the name of the culling-distance extra data.
#include "engine/core/NiFixedString.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NDistCulling);
static NDistCullingSDM NDistCullingSDMObject;

// Null before the library initialises and after it shuts down.
struct NDistCullingNames {
  static NiFixedString ms_kCullingDistance;  // "CullingDistance"
};
