#pragma once
// The 3D layer's reflection library. While it is initialised it holds the
// names of the reflection target's extra data and plane constant.
#include "engine/core/NiFixedString.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/libraries/NiParticleSDM.h"
#include "engine/core/libraries/NiAnimationSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NReflection);
static NReflectionSDM NReflectionSDMObject;

// Null before the library initialises and after it shuts down.
struct NReflectionNames {
  static NiFixedString ms_kTargetMapInfo;  // "?TargetMapInfo"
  static NiFixedString ms_kPlane;  // "?Plane"
};
