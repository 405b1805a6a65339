#pragma once
// A rotation quaternion (w, x, y, z) with the interpolation routines that
// animation uses. All arithmetic is on 32-bit floats.
#include "engine/math/NiMatrix3.h"
#include "engine/math/NiPoint3.h"

class NiValueStream;

class NiQuaternion {
 public:
  float m_fW = 1.0f;
  float m_fX = 0.0f;
  float m_fY = 0.0f;
  float m_fZ = 0.0f;

  constexpr NiQuaternion() = default;
  constexpr NiQuaternion(float w, float x, float y, float z) : m_fW(w), m_fX(x), m_fY(y), m_fZ(z) {}

  NiQuaternion operator+(const NiQuaternion& q) const {
    return {m_fW + q.m_fW, m_fX + q.m_fX, m_fY + q.m_fY, m_fZ + q.m_fZ};
  }
  NiQuaternion operator-(const NiQuaternion& q) const {
    return {m_fW - q.m_fW, m_fX - q.m_fX, m_fY - q.m_fY, m_fZ - q.m_fZ};
  }
  NiQuaternion operator-() const { return {-m_fW, -m_fX, -m_fY, -m_fZ}; }
  // The Hamilton product.
  NiQuaternion operator*(const NiQuaternion& q) const;
  NiQuaternion operator*(float s) const { return {m_fW * s, m_fX * s, m_fY * s, m_fZ * s}; }
  friend NiQuaternion operator*(float s, const NiQuaternion& q) { return q * s; }
  bool operator==(const NiQuaternion& q) const {
    return m_fW == q.m_fW && m_fX == q.m_fX && m_fY == q.m_fY && m_fZ == q.m_fZ;
  }
  bool operator!=(const NiQuaternion& q) const { return !(*this == q); }

  NiQuaternion Conjugate() const { return {m_fW, -m_fX, -m_fY, -m_fZ}; }
  static float Dot(const NiQuaternion& p, const NiQuaternion& q) {
    return p.m_fW * q.m_fW + p.m_fX * q.m_fX + p.m_fY * q.m_fY + p.m_fZ * q.m_fZ;
  }

  // Divides by the exact length.
  void Normalize();
  // The approximate normalisation of the interpolators.
  void FastNormalize();
  // Components of magnitude at most 1e-8 that are not 0 become 0.
  void SnapToZero();

  void FromAngleAxis(float angle, const NiPoint3& axis);
  void ToAngleAxis(float& angle, NiPoint3& axis) const;
  void FromRotation(const NiMatrix3& rotation);

  // The fast spherical interpolation (no flip towards the shorter arc).
  static NiQuaternion Slerp(float t, const NiQuaternion& p, const NiQuaternion& q);
  static void Slerp(float t, const NiQuaternion& p, const NiQuaternion& q, NiQuaternion* result);
  static NiQuaternion Squad(float t, const NiQuaternion& p, const NiQuaternion& a, const NiQuaternion& b,
                            const NiQuaternion& q);
  static NiQuaternion Intermediate(const NiQuaternion& q0, const NiQuaternion& q1, const NiQuaternion& q2);
  static NiQuaternion Log(const NiQuaternion& q);
  static NiQuaternion Exp(const NiQuaternion& q);

  void LoadBinary(NiValueStream& stream);
  // Snaps to zero first (the quaternion itself too).
  void SaveBinary(NiValueStream& stream);
  // "label: (w=..,x=..,y=..,z=..)", a new raw block (NiRawFree).
  char* GetViewerString(const char* label) const;

  static const NiQuaternion IDENTITY;
};
