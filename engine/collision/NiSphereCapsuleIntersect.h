#pragma once
// The pair routines of spheres and capsules: moving sphere against sphere
// (test and find), sphere against triangle (test), and capsule against
// sphere, capsule and triangle (tests). Every shape moves at a constant
// velocity over [0, time]; the tests reduce each pair to a squared
// distance between a point, a segment (a swept centre or a capsule's axis)
// and a triangle or parallelogram (a swept segment).
#include "engine/collision/NiBoundingVolume.h"

class NiSphereCapsuleIntersect {
 public:
  static bool TestSphereSphere(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                               NiBoundingVolume& b, const NiPoint3& velocityB);
  // The first contact; normals are unit vectors, B's the negation of A's.
  static bool FindSphereSphere(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                               NiBoundingVolume& b, const NiPoint3& velocityB, float& contactTime,
                               NiPoint3& point, bool wantNormals, NiPoint3& normalA, NiPoint3& normalB);
  static bool TestSphereTri(float time, NiBoundingVolume& sphere, const NiPoint3& velocity,
                            const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                            const NiPoint3& triangleVelocity);
  static bool TestCapsuleSphere(float time, NiBoundingVolume& capsule, const NiPoint3& velocity,
                                NiBoundingVolume& sphere, const NiPoint3& sphereVelocity);
  static bool TestCapsuleCapsule(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                 NiBoundingVolume& b, const NiPoint3& velocityB);
  static bool TestCapsuleTri(float time, NiBoundingVolume& capsule, const NiPoint3& velocity,
                             const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                             const NiPoint3& triangleVelocity);
};
