#pragma once
// A bone matrix: twelve floats, three rows of four. In row r the first
// three floats are row r of a rotation times its uniform scale and the
// fourth is component r of the translation.
#include "engine/math/NiPlacement.h"
#include "engine/math/NiPoint3.h"

class NiMatrix3x4 {
 public:
  float m_afRow[3][4];

  // Row r = (s * R[r][0], s * R[r][1], s * R[r][2], t[r]).
  void SetFromPlacement(const NiPlacement& placement) {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) m_afRow[r][c] = placement.m_fScale * placement.m_Rotate.m_pEntry[r][c];
    }
    m_afRow[0][3] = placement.m_Translate.x;
    m_afRow[1][3] = placement.m_Translate.y;
    m_afRow[2][3] = placement.m_Translate.z;
  }
  // out = every coefficient times f.
  void Scaled(NiMatrix3x4& out, float f) const {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 4; ++c) out.m_afRow[r][c] = m_afRow[r][c] * f;
    }
  }
  // Adds the twelve coefficients of m in place.
  NiMatrix3x4& Add(const NiMatrix3x4& m) {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 4; ++c) m_afRow[r][c] += m.m_afRow[r][c];
    }
    return *this;
  }
  // Each row's three products are summed and rounded to a float before the
  // translation is added.
  void TransformPoint(NiPoint3& out, const NiPoint3& p) const {
    float v[3];
    for (int r = 0; r < 3; ++r) {
      const float rotated = m_afRow[r][0] * p.x + m_afRow[r][1] * p.y + m_afRow[r][2] * p.z;
      v[r] = rotated + m_afRow[r][3];
    }
    out = NiPoint3(v[0], v[1], v[2]);
  }
  // The 3 x 3 part only.
  void TransformVector(NiPoint3& out, const NiPoint3& p) const {
    out = NiPoint3(m_afRow[0][0] * p.x + m_afRow[0][1] * p.y + m_afRow[0][2] * p.z,
                   m_afRow[1][0] * p.x + m_afRow[1][1] * p.y + m_afRow[1][2] * p.z,
                   m_afRow[2][0] * p.x + m_afRow[2][1] * p.y + m_afRow[2][2] * p.z);
  }
};

// The bone-matrix kernel's output element.
using NiBoneMatrix = NiMatrix3x4;
static_assert(sizeof(NiMatrix3x4) == 48);
