#pragma once
// Rays against bounding volumes and triangles. The volume routines first
// make the direction unit length, so distances are measured along the ray;
// each writes its answer (point, distance, inside flag, normal) into a
// pick record and returns whether the ray hits. A ray is a half-line.
#include "engine/collision/NiPick.h"

class NiBoxBV;
class NiBoundingVolume;
class NiCapsuleBV;
class NiHalfSpaceBV;
class NiSphereBV;
class NiUnionBV;

// The plane n · x = c; the inside flag means n · origin - c <= 0; the
// normal field receives the direction.
bool RayPlane(const NiPoint3& origin, const NiPoint3& direction, float constant, const NiPoint3& normal,
              NiPick::Record& record);
// `direction` of unit length.
bool RaySphere(const NiPoint3& origin, const NiPoint3& direction, const NiPoint3& center, float radius,
               NiPick::Record& record);
bool RaySphereBV(const NiPoint3& origin, const NiPoint3& direction, const NiSphereBV& volume,
                 NiPick::Record& record);
bool RayBoxBV(const NiPoint3& origin, const NiPoint3& direction, const NiBoxBV& volume,
              NiPick::Record& record);
bool RayCapsuleBV(const NiPoint3& origin, const NiPoint3& direction, const NiCapsuleBV& volume,
                  NiPick::Record& record);
bool RayHalfSpaceBV(const NiPoint3& origin, const NiPoint3& direction, const NiHalfSpaceBV& volume,
                    NiPick::Record& record);
// The nearest hit among the children.
bool RayUnionBV(const NiPoint3& origin, const NiPoint3& direction, const NiUnionBV& volume,
                NiPick::Record& record);
// The routine of the volume's kind; false for other kinds.
bool RayVolume(const NiPoint3& origin, const NiPoint3& direction, const NiBoundingVolume& volume,
               NiPick::Record& record);

// The ray against a triangle: with E1 = V1 - V0, E2 = V2 - V0 and
// det = E1 · (direction x E2), a front face has det >= 1e-5 and a back face
// det <= -1e-5 (refused with `frontOnly`). On a hit, t (the ray parameter)
// and the weights u (of V1) and v (of V2) are divided by det and the point
// is origin + t · direction.
bool IntersectRayTriangle(const NiPoint3& origin, const NiPoint3& direction, const NiPoint3& v0,
                          const NiPoint3& v1, const NiPoint3& v2, bool frontOnly, NiPoint3& point, float& t,
                          float& u, float& v);
