#pragma once
// The report of one contact between two objects handed to the collide
// callbacks: the two roots and objects, the time and point of contact,
// one normal per side and, for contacts between triangles, each side's
// triangle (its three world-vertex pointers; null otherwise).
#include <utility>

#include "engine/math/NiPoint3.h"

class NiAVObject;

class NiContactRecord {
 public:
  NiAVObject* m_pkRoot0 = nullptr;
  NiAVObject* m_pkRoot1 = nullptr;
  NiAVObject* m_pkObject0 = nullptr;
  NiAVObject* m_pkObject1 = nullptr;
  float m_fTime = 0.0f;
  NiPoint3 m_kPoint;
  NiPoint3 m_kNormal0;
  NiPoint3 m_kNormal1;
  const NiPoint3* const* m_ppkTriangle0 = nullptr;
  const NiPoint3* const* m_ppkTriangle1 = nullptr;

  // Exchanges the two sides (roots, objects, normals and triangles); the
  // time and the point stay.
  void SwapSides() {
    std::swap(m_pkRoot0, m_pkRoot1);
    std::swap(m_pkObject0, m_pkObject1);
    std::swap(m_kNormal0, m_kNormal1);
    std::swap(m_ppkTriangle0, m_ppkTriangle1);
  }
};
