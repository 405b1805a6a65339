#pragma once
// The pair routines of spheres and capsules: sphere against sphere and
// triangle, capsule against sphere, capsule and triangle, each as a test
// and a find. Every shape moves at a constant velocity over [0, time]; the
// tests reduce each pair to a squared distance between a point, a segment
// (a swept centre or a capsule's axis) and a triangle or parallelogram (a
// swept segment). Sphere against triangle and capsule against capsule
// find their first contact in closed form (the swept sphere or end
// against faces, cylinders around edges and spheres around corners); the
// other finds search the first contact time (step 0.001, tolerance
// 0.0001, at most 32 iterations). A find that gets as far as looking for
// the time writes its time output even when it finds no contact.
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
  static bool FindSphereTri(float time, NiBoundingVolume& sphere, const NiPoint3& velocity,
                            const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                            const NiPoint3& triangleVelocity, float& contactTime, NiPoint3& point,
                            bool wantNormals, NiPoint3& normalSphere, NiPoint3& normalTriangle);
  static bool FindCapsuleSphere(float time, NiBoundingVolume& capsule, const NiPoint3& velocity,
                                NiBoundingVolume& sphere, const NiPoint3& sphereVelocity, float& contactTime,
                                NiPoint3& point, bool wantNormals, NiPoint3& normalCapsule,
                                NiPoint3& normalSphere);
  static bool FindCapsuleCapsule(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                 NiBoundingVolume& b, const NiPoint3& velocityB, float& contactTime,
                                 NiPoint3& point, bool wantNormals, NiPoint3& normalA, NiPoint3& normalB);
  static bool FindCapsuleTri(float time, NiBoundingVolume& capsule, const NiPoint3& velocity,
                             const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                             const NiPoint3& triangleVelocity, float& contactTime, NiPoint3& point,
                             bool wantNormals, NiPoint3& normalCapsule, NiPoint3& normalTriangle);
  static bool TestCapsuleTri(float time, NiBoundingVolume& capsule, const NiPoint3& velocity,
                             const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                             const NiPoint3& triangleVelocity);
};
