#pragma once
// The box's pair routines: a moving box against a moving sphere (test).
// A sphere whose centre lies in the box at time 0 (faces included) is
// accepted at once; otherwise the sphere's swept centre is measured
// against the box.
#include "engine/collision/NiBoundingVolume.h"

class NiBoxIntersect {
 public:
  static bool TestBoxSphere(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                            NiBoundingVolume& sphere, const NiPoint3& sphereVelocity);
};
