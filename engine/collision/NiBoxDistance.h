#pragma once
// Squared distances from a point and from a line segment to an oriented
// box, with the closest box point in the box's own coordinates
// ((X - centre) · axis i for i = 0, 1, 2) and, for the segment, the
// segment parameter of its closest point.
#include "engine/collision/NiLineSegment.h"
#include "engine/collision/NiOrientedBox.h"

float SqrDistPointBox(const NiPoint3& point, const NiOrientedBox& box, float& b0, float& b1, float& b2);
float SqrDistSegmentBox(const NiLineSegment& segment, const NiOrientedBox& box, float& r, float& b0,
                        float& b1, float& b2);
