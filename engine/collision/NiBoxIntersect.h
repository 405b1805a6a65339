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
  // Separating axes over the interval: the three axes of each box, their
  // nine cross products and the six axes across the relative motion; false
  // only when one axis keeps the boxes apart throughout (an axis across the
  // motion only by more than the rounding of its products).
  static bool TestBoxBox(float time, NiBoundingVolume& a, const NiPoint3& velocityA, NiBoundingVolume& b,
                         const NiPoint3& velocityB);
  // The first contact of two moving boxes: over the fifteen axes of the
  // pair, the latest time at which a gap present at time 0 closes; false
  // when one of those axes, or one across the relative motion, keeps them
  // apart over the whole interval. The point comes
  // from the features meeting along the axis that closed last, pulled onto
  // a box it misses; normal A points from A towards B.
  static bool FindBoxBox(float time, NiBoundingVolume& a, const NiPoint3& velocityA, NiBoundingVolume& b,
                         const NiPoint3& velocityB, float& contactTime, NiPoint3& point, bool wantNormals,
                         NiPoint3& normalA, NiPoint3& normalB);
  // Separating axes of a box and a triangle: the face normal, the box axes
  // and the nine crosses of box axes and edges. The find takes the time of
  // the axis whose gap closes last, the point from the features meeting
  // along it, and the triangle's face normal.
  static bool TestBoxTri(float time, NiBoundingVolume& box, const NiPoint3& velocity, const NiPoint3& p0,
                         const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& triangleVelocity);
  static bool FindBoxTri(float time, NiBoundingVolume& box, const NiPoint3& velocity, const NiPoint3& p0,
                         const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& triangleVelocity,
                         float& contactTime, NiPoint3& point, bool wantNormals, NiPoint3& normalBox,
                         NiPoint3& normalTriangle);
};
