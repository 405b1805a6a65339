#include "engine/math/NiQuaternion.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/math/NiQuaternionBlend.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiValueStream.h"

const NiQuaternion NiQuaternion::IDENTITY(1.0f, 0.0f, 0.0f, 0.0f);

namespace {
constexpr float kPi = 3.1415927f;

float ClampedAcos(float w) {
  if (w <= -1.0f) return kPi;
  if (w >= 1.0f) return 0.0f;
  return std::acos(w);
}

}  // namespace

NiQuaternion NiQuaternion::operator*(const NiQuaternion& q) const {
  return {m_fW * q.m_fW - m_fX * q.m_fX - m_fY * q.m_fY - m_fZ * q.m_fZ,
          m_fW * q.m_fX + m_fX * q.m_fW + m_fY * q.m_fZ - m_fZ * q.m_fY,
          m_fW * q.m_fY + m_fY * q.m_fW + m_fZ * q.m_fX - m_fX * q.m_fZ,
          m_fW * q.m_fZ + m_fZ * q.m_fW + m_fX * q.m_fY - m_fY * q.m_fX};
}

void NiQuaternion::Normalize() {
  const float length = std::sqrt(Dot(*this, *this));
  m_fW /= length;
  m_fX /= length;
  m_fY /= length;
  m_fZ /= length;
}

void NiQuaternion::FastNormalize() {
  const float t = NiQuaternionBlend::NormalizeScale(Dot(*this, *this));
  m_fW *= t;
  m_fX *= t;
  m_fY *= t;
  m_fZ *= t;
}

void NiQuaternion::SnapToZero() {
  for (float* value : {&m_fW, &m_fX, &m_fY, &m_fZ}) {
    if (*value != 0.0f && std::fabs(*value) <= 1e-8f) *value = 0.0f;
  }
}

void NiQuaternion::FromAngleAxis(float angle, const NiPoint3& axis) {
  const float half = 0.5f * angle;
  const float s = std::sin(half);
  m_fW = std::cos(half);
  m_fX = s * axis.x;
  m_fY = s * axis.y;
  m_fZ = s * axis.z;
}

void NiQuaternion::ToAngleAxis(float& angle, NiPoint3& axis) const {
  const float length = std::sqrt(m_fX * m_fX + m_fY * m_fY + m_fZ * m_fZ);
  if (length < 0.001f) {
    angle = 0.0f;
    axis = NiPoint3::ZERO;
    return;
  }
  angle = 2.0f * ClampedAcos(m_fW);
  const float inverse = 1.0f / length;
  axis = NiPoint3(m_fX * inverse, m_fY * inverse, m_fZ * inverse);
}

void NiQuaternion::FromRotation(const NiMatrix3& rotation) {
  const float(&m)[3][3] = rotation.m_pEntry;
  const float trace = m[0][0] + m[1][1] + m[2][2];
  if (trace > 0.0f) {
    float r = std::sqrt(trace + 1.0f);
    m_fW = 0.5f * r;
    r = 0.5f / r;
    m_fX = (m[2][1] - m[1][2]) * r;
    m_fY = (m[0][2] - m[2][0]) * r;
    m_fZ = (m[1][0] - m[0][1]) * r;
    return;
  }
  static constexpr int kNext[3] = {1, 2, 0};
  int i = 0;
  if (m[1][1] > m[0][0]) i = 1;
  if (m[2][2] > m[i][i]) i = 2;
  const int j = kNext[i];
  const int k = kNext[j];
  float r = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f);
  float* components[3] = {&m_fX, &m_fY, &m_fZ};
  *components[i] = 0.5f * r;
  r = 0.5f / r;
  m_fW = (m[k][j] - m[j][k]) * r;
  *components[j] = (m[i][j] + m[j][i]) * r;
  *components[k] = (m[i][k] + m[k][i]) * r;
}

NiQuaternion NiQuaternion::Slerp(float t, const NiQuaternion& p, const NiQuaternion& q) {
  return NiQuaternionBlend::Slerp(t, p, q);
}

void NiQuaternion::Slerp(float t, const NiQuaternion& p, const NiQuaternion& q, NiQuaternion* result) {
  *result = NiQuaternionBlend::Slerp(t, p, q);
}

NiQuaternion NiQuaternion::Squad(float t, const NiQuaternion& p, const NiQuaternion& a, const NiQuaternion& b,
                                 const NiQuaternion& q) {
  return NiQuaternionBlend::Squad(t, p, a, b, q);
}

NiQuaternion NiQuaternion::Intermediate(const NiQuaternion& q0, const NiQuaternion& q1,
                                        const NiQuaternion& q2) {
  const NiQuaternion inverse = q1.Conjugate();
  const NiQuaternion sum = Log(inverse * q2) + Log(inverse * q0);
  return q1 * Exp(sum * -0.25f);
}

NiQuaternion NiQuaternion::Log(const NiQuaternion& q) {
  const float angle = ClampedAcos(q.m_fW);
  const float s = std::sin(angle);
  const float f = std::fabs(s) < 0.001f ? 1.0f : angle / s;
  return {0.0f, q.m_fX * f, q.m_fY * f, q.m_fZ * f};
}

NiQuaternion NiQuaternion::Exp(const NiQuaternion& q) {
  const float angle = std::sqrt(q.m_fX * q.m_fX + q.m_fY * q.m_fY + q.m_fZ * q.m_fZ);
  const float s = std::sin(angle);
  const float f = std::fabs(s) < 0.001f ? 1.0f : s / angle;
  return {std::cos(angle), q.m_fX * f, q.m_fY * f, q.m_fZ * f};
}

void NiQuaternion::LoadBinary(NiValueStream& stream) { stream.ReadFloats(&m_fW, 4); }

void NiQuaternion::SaveBinary(NiValueStream& stream) {
  SnapToZero();
  stream.WriteFloats(&m_fW, 4);
}

char* NiQuaternion::GetViewerString(const char* label) const {
  const char* name = label != nullptr ? label : "";
  const std::size_t size = std::strlen(name) + 128;
  char* text = static_cast<char*>(NiRawAlloc(size));
  if (text != nullptr) {
    std::snprintf(text, size, "%s: (w=%g,x=%g,y=%g,z=%g)", name, static_cast<double>(m_fW),
                  static_cast<double>(m_fX), static_cast<double>(m_fY), static_cast<double>(m_fZ));
  }
  return text;
}
