#pragma once
// The half-space's pair routines: a moving half-space against a moving
// sphere, box, capsule, half-space or triangle over [0, time]. A contact
// is reported once the other shape's deepest feature reaches the plane
// (its radius below zero of the signed distance normal · x - constant).
// The finds write their outputs only on contact: the half-space's normal
// is -normal (out of the solid), the other shape's +normal, unless a
// routine says otherwise.
#include "engine/collision/NiBoundingVolume.h"

class NiHalfSpaceIntersect {
 public:
  static bool TestHalfSpaceSphere(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                                  NiBoundingVolume& sphere, const NiPoint3& otherVelocity);
  static bool TestHalfSpaceBox(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                               NiBoundingVolume& box, const NiPoint3& otherVelocity);
  static bool TestHalfSpaceCapsule(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                                   NiBoundingVolume& capsule, const NiPoint3& otherVelocity);
  static bool TestHalfSpaceHalfSpace(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                     NiBoundingVolume& b, const NiPoint3& velocityB);
  static bool TestHalfSpaceTri(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                               const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                               const NiPoint3& triangleVelocity);

  static bool FindHalfSpaceSphere(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                                  NiBoundingVolume& sphere, const NiPoint3& otherVelocity, float& contactTime,
                                  NiPoint3& point, bool wantNormals, NiPoint3& normalHalfSpace,
                                  NiPoint3& normalOther);
  static bool FindHalfSpaceBox(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                               NiBoundingVolume& box, const NiPoint3& otherVelocity, float& contactTime,
                               NiPoint3& point, bool wantNormals, NiPoint3& normalHalfSpace,
                               NiPoint3& normalOther);
  static bool FindHalfSpaceCapsule(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                                   NiBoundingVolume& capsule, const NiPoint3& otherVelocity,
                                   float& contactTime, NiPoint3& point, bool wantNormals,
                                   NiPoint3& normalHalfSpace, NiPoint3& normalOther);
  // Two half-spaces with exactly equal normals report the point of plane A
  // nearest the origin.
  static bool FindHalfSpaceHalfSpace(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                     NiBoundingVolume& b, const NiPoint3& velocityB, float& contactTime,
                                     NiPoint3& point, bool wantNormals, NiPoint3& normalA, NiPoint3& normalB);
  static bool FindHalfSpaceTri(float time, NiBoundingVolume& halfSpace, const NiPoint3& velocity,
                               const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                               const NiPoint3& triangleVelocity, float& contactTime, NiPoint3& point,
                               bool wantNormals, NiPoint3& normalHalfSpace, NiPoint3& normalTriangle);
};
