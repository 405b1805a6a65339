#pragma once
// The box's pair routines against spheres and capsules. The tests accept
// at once a sphere or capsule whose centre lies in the box at time 0
// (faces included); the sphere test then measures the swept centre against
// the box, the capsule test and both finds search the first contact time
// (step 0.001, tolerance 0.0001, at most 32 iterations). The finds write
// their time output even when they find no contact.
#include "engine/collision/NiBoundingVolume.h"

class NiBoxIntersect {
 public:
  static bool TestBoxSphere(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                            NiBoundingVolume& sphere, const NiPoint3& sphereVelocity);
  static bool FindBoxSphere(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                            NiBoundingVolume& sphere, const NiPoint3& sphereVelocity, float& contactTime,
                            NiPoint3& point, bool wantNormals, NiPoint3& normalBox, NiPoint3& normalSphere);
  static bool TestBoxCapsule(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                             NiBoundingVolume& capsule, const NiPoint3& capsuleVelocity);
  static bool FindBoxCapsule(float time, NiBoundingVolume& box, const NiPoint3& velocity,
                             NiBoundingVolume& capsule, const NiPoint3& capsuleVelocity, float& contactTime,
                             NiPoint3& point, bool wantNormals, NiPoint3& normalBox, NiPoint3& normalCapsule);
};
