#pragma once
// A triangle given by an origin vertex B and two edges E0, E1: the points
// B + s · E0 + t · E1 with s >= 0, t >= 0, s + t <= 1.
#include "engine/math/NiPoint3.h"

class NiEdgeTriangle {
 public:
  NiPoint3 m_kOrigin;
  NiPoint3 m_kEdge0;
  NiPoint3 m_kEdge1;

  NiEdgeTriangle() = default;
  NiEdgeTriangle(const NiPoint3& origin, const NiPoint3& edge0, const NiPoint3& edge1)
      : m_kOrigin(origin), m_kEdge0(edge0), m_kEdge1(edge1) {}
  // The triangle of three corners.
  static NiEdgeTriangle FromCorners(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2) {
    return NiEdgeTriangle(p0, p1 - p0, p2 - p0);
  }

  // unit(E0 x E1); the zero vector when the product's length is at most
  // 1e-6.
  NiPoint3& UnitNormal(NiPoint3& normal) const {
    normal = m_kEdge0.Cross(m_kEdge1);
    normal.Unitize();
    return normal;
  }
};
