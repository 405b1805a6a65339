#pragma once
// A parallelogram given by an origin B and two edges E0, E1: the points
// B + s · E0 + t · E1 with s and t each in [0, 1].
#include "engine/math/NiPoint3.h"

class NiEdgeParallelogram {
 public:
  NiPoint3 m_kOrigin;
  NiPoint3 m_kEdge0;
  NiPoint3 m_kEdge1;

  NiEdgeParallelogram() = default;
  NiEdgeParallelogram(const NiPoint3& origin, const NiPoint3& edge0, const NiPoint3& edge1)
      : m_kOrigin(origin), m_kEdge0(edge0), m_kEdge1(edge1) {}
};
