#pragma once
// The first contact of two moving leaf triangles within leaf A's owner's
// interval: each triangle's edges are swept against the other's plane in
// the other's frame, the sweep clipped to the plane, and the first point of
// the clipped piece inside the fixed triangle gives the contact. Sweep 1
// (A's edges on B) wins on equal times.
#include "engine/math/NiPoint3.h"

class NiBoxTreeLeaf;

bool FindMovingTriangleContact(const NiBoxTreeLeaf& a, const NiBoxTreeLeaf& b, float& time, NiPoint3& point);
// The edges (M0, M1), (M0, M2), (M1, M2) of `moving` against `fixed`;
// keeps the earliest contact in `best` and `point`. A fixed triangle
// without area gives no contact.
bool FindEdgesAgainstTriangle(const NiPoint3* const moving[3], const NiPoint3* const fixed[3],
                              const NiPoint3& velocity, float time, float& best, NiPoint3& point);
bool FindEdgeAgainstTriangle(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3* const fixed[3],
                             const NiPoint3& normal, float constant, const NiPoint3& velocity, float time,
                             float& best, NiPoint3& point);
// The piece of the parallelogram P0 + s·(P1 - P0) + t·velocity (s in
// [0, 1], t in [0, time]) that lies in the plane normal · x = constant,
// as its two end points with their times (time1 <= time2).
bool ClipMovingSegmentToPlane(float time, const NiPoint3& normal, float constant, const NiPoint3& velocity,
                              const NiPoint3& p0, const NiPoint3& p1, float& time1, NiPoint3& point1,
                              float& time2, NiPoint3& point2);
// The weights of x's projection on the triangle's plane; false (weights
// untouched) for a triangle without area.
bool ComputeBarycentric(const NiPoint3& v0, const NiPoint3& v1, const NiPoint3& v2, const NiPoint3& x,
                        float weights[3]);
