#pragma once
// A capsule: the points within a radius of a line segment.
#include "engine/collision/NiLineSegment.h"

class NiCapsuleShape {
 public:
  NiLineSegment m_kSegment;
  float m_fRadius = 0.0f;

  bool operator==(const NiCapsuleShape& o) const {
    return m_kSegment == o.m_kSegment && m_fRadius == o.m_fRadius;
  }
  bool operator!=(const NiCapsuleShape& o) const { return !(*this == o); }
};
