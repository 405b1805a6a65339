#pragma once
// A rotation, translation and uniform scale: the local and world transform
// of every scene object. A point p maps to scale · (rotation · p) +
// translation. Streamed as the nine rotation floats (cleaned first), the
// translation and the scale.
#include "engine/math/NiMatrix3.h"
#include "engine/math/NiPoint3.h"

class NiValueStream;

class NiPlacement {
 public:
  NiMatrix3 m_Rotate;
  NiPoint3 m_Translate;
  float m_fScale = 1.0f;

  void MakeIdentity() {
    m_Rotate.MakeIdentity();
    m_Translate = NiPoint3::ZERO;
    m_fScale = 1.0f;
  }

  bool operator==(const NiPlacement& o) const {
    return m_Rotate == o.m_Rotate && m_Translate == o.m_Translate && m_fScale == o.m_fScale;
  }
  bool operator!=(const NiPlacement& o) const { return !(*this == o); }

  // The combination "this after other": applying the result equals applying
  // `other` and then this (a parent's world times a child's local).
  NiPlacement operator*(const NiPlacement& other) const;
  NiPoint3 operator*(const NiPoint3& point) const { return m_Rotate * point * m_fScale + m_Translate; }
  // The inverse transform.
  void Invert(NiPlacement& out) const;
  // A world ray in model space: origin R^T (origin - T) / S, direction
  // R^T direction (not divided by the scale, so a model-space ray
  // parameter times S is the world distance).
  void TransformRayToModel(const NiPoint3& origin, const NiPoint3& direction, NiPoint3& modelOrigin,
                           NiPoint3& modelDirection) const {
    modelOrigin = m_Rotate.TransposeTimes(origin - m_Translate) / m_fScale;
    modelDirection = m_Rotate.TransposeTimes(direction);
  }

  void LoadBinary(NiValueStream& stream);
  void SaveBinary(NiValueStream& stream);
};
