#pragma once
// Squared distances between points, line segments, triangles and
// parallelograms, with the parameters of the closest points. Every result
// is a squared distance that is never negative; every parameter is written
// to the caller's float. Single precision throughout.
#include "engine/collision/NiEdgeParallelogram.h"
#include "engine/collision/NiEdgeTriangle.h"
#include "engine/collision/NiLineSegment.h"

// r: the segment parameter of the closest point.
float SqrDistPointSegment(const NiPoint3& point, const NiLineSegment& segment, float& r);
// r0, r1: the parameters of the closest points on each segment. A segment of
// no length is measured as a point (its parameter 0) against the other one.
float SqrDistSegmentSegment(const NiLineSegment& segment0, const NiLineSegment& segment1, float& r0,
                            float& r1);
// s, t: the triangle parameters of the closest point. A degenerate triangle
// (collinear or coincident corners) is measured as its longest edge or
// point.
float SqrDistPointTriangle(const NiPoint3& point, const NiEdgeTriangle& triangle, float& s, float& t);
float SqrDistPointParallelogram(const NiPoint3& point, const NiEdgeParallelogram& parallelogram, float& s,
                                float& t);
float SqrDistSegmentTriangle(const NiLineSegment& segment, const NiEdgeTriangle& triangle, float& r, float& s,
                             float& t);
float SqrDistSegmentParallelogram(const NiLineSegment& segment, const NiEdgeParallelogram& parallelogram,
                                  float& r, float& s, float& t);
// s, t on the triangle; u, v on the parallelogram.
float SqrDistTriangleParallelogram(const NiEdgeTriangle& triangle, const NiEdgeParallelogram& parallelogram,
                                   float& s, float& t, float& u, float& v);
