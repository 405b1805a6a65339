#pragma once
// A line segment: the points origin + r · direction for r in [0, 1], so the
// direction's length is the segment's length.
#include "engine/math/NiPoint3.h"

class NiLineSegment {
 public:
  NiPoint3 m_kOrigin;
  NiPoint3 m_kDirection;

  NiLineSegment() = default;
  NiLineSegment(const NiPoint3& origin, const NiPoint3& direction)
      : m_kOrigin(origin), m_kDirection(direction) {}

  NiPoint3 PointAt(float r) const { return m_kOrigin + m_kDirection * r; }
  // Exact float comparison of the six values.
  bool operator==(const NiLineSegment& o) const {
    return m_kOrigin == o.m_kOrigin && m_kDirection == o.m_kDirection;
  }
  bool operator!=(const NiLineSegment& o) const { return !(*this == o); }
};
