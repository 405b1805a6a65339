#pragma once
// A plane: a point p lies on it when normal · p equals the constant.
// Streamed as the normal's three floats, then the constant.
#include "engine/math/NiPoint3.h"

class NiValueStream;

class NiPlane {
 public:
  NiPoint3 m_kNormal;
  float m_fConstant = 0.0f;

  NiPlane() = default;
  NiPlane(const NiPoint3& normal, float constant) : m_kNormal(normal), m_fConstant(constant) {}
  NiPlane(const NiPoint3& normal, const NiPoint3& point) : m_kNormal(normal), m_fConstant(normal * point) {}

  bool operator==(const NiPlane& o) const { return m_kNormal == o.m_kNormal && m_fConstant == o.m_fConstant; }
  bool operator!=(const NiPlane& o) const { return !(*this == o); }

  float Distance(const NiPoint3& point) const { return m_kNormal * point - m_fConstant; }
  // 1 in front (normal side), 2 behind, 0 on the plane.
  int WhichSide(const NiPoint3& point) const {
    const float d = Distance(point);
    return d > 0.0f ? 1 : (d < 0.0f ? 2 : 0);
  }

  void LoadBinary(NiValueStream& stream);
  void SaveBinary(NiValueStream& stream) const;
  // "(nx,ny,nz), c", a new raw block (NiRawFree).
  char* ToText(const char* label) const;
  // "label = (nx,ny,nz), c", a new raw block (NiRawFree).
  char* GetViewerString(const char* label) const;
};
