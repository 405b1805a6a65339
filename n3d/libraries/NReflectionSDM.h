#pragma once
// The 3D layer's reflection library. While it is initialised it holds the
// names of the reflection target's extra data and plane constant.
#include "engine/animation/NiAnimationSDM.h"
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/particles/NiParticleSDM.h"
#include "engine/system/NiFixedString.h"

NiDeclareSDM(NReflection);
static NReflectionSDM NReflectionSDMObject;

// Null before the library initialises and after it shuts down.
struct NReflectionNames {
  static NiFixedString ms_kTargetMapInfo;  // "?TargetMapInfo"
  static NiFixedString ms_kPlane;          // "?Plane"
};
