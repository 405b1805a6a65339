#include "engine/math/NiSphereBound.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/math/NiPlacement.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiValueStream.h"

float NiSphereBound::HalfToFloat(std::uint16_t half) {
  if (half == 0) return 0.0f;
  const std::uint32_t sign = static_cast<std::uint32_t>(half & 0x8000) << 16;
  const std::uint32_t exponent = ((static_cast<std::uint32_t>(half) >> 10) & 0x1F) + 112;
  const std::uint32_t mantissa = static_cast<std::uint32_t>(half & 0x3FF) << 13;
  const std::uint32_t bits = sign | (exponent << 23) | mantissa;
  float value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

namespace {

template <typename GetPoint>
void Compute(NiSphereBound& bound, std::uint32_t count, GetPoint point) {
  if (count < 1) {
    bound = NiSphereBound();
    return;
  }
  NiPoint3 minimum = point(0);
  NiPoint3 maximum = minimum;
  for (std::uint32_t i = 1; i < count; ++i) {
    const NiPoint3 p = point(i);
    for (int axis = 0; axis < 3; ++axis) {
      if (p[axis] < minimum[axis]) minimum[axis] = p[axis];
      if (p[axis] > maximum[axis]) maximum[axis] = p[axis];
    }
  }
  const NiPoint3 center = (minimum + maximum) * 0.5f;
  float largest = 0.0f;
  for (std::uint32_t i = 0; i < count; ++i) {
    const float distance = (point(i) - center).SqrLength();
    if (distance > largest) largest = distance;
  }
  bound.SetCenterAndRadius(center, std::sqrt(largest));
}

}  // namespace

void NiSphereBound::ComputeFromPoints(std::uint32_t count, const NiPoint3* points) {
  Compute(*this, count, [points](std::uint32_t i) { return points[i]; });
}

void NiSphereBound::ComputeFromHalfPoints(std::uint32_t count, const std::uint16_t* points) {
  Compute(*this, count, [points](std::uint32_t i) {
    const std::uint16_t* p = points + static_cast<std::size_t>(i) * 4;
    return NiPoint3(HalfToFloat(p[0]), HalfToFloat(p[1]), HalfToFloat(p[2]));
  });
}

void NiSphereBound::ComputeFromStream(const void* data, std::uint32_t count, std::uint32_t elementSize) {
  if (elementSize == 12) {
    ComputeFromPoints(count, static_cast<const NiPoint3*>(data));
  } else if (elementSize == 8) {
    ComputeFromHalfPoints(count, static_cast<const std::uint16_t*>(data));
  }
}

void NiSphereBound::Merge(const NiSphereBound& other) {
  const NiPoint3 difference = m_kCenter - other.m_kCenter;
  const float k = other.m_fRadius - m_fRadius;
  const float distanceSquared = difference.SqrLength();
  if (k >= 0.0f && distanceSquared <= k * k) {
    *this = other;
    return;
  }
  if (k < 0.0f && distanceSquared <= k * k) return;
  const float distance = std::sqrt(distanceSquared);
  if (distance > 1e-6f) {
    m_kCenter = other.m_kCenter + difference * ((distance - k) / (2.0f * distance));
  }
  m_fRadius = (m_fRadius + distance + other.m_fRadius) * 0.5f;
}

void NiSphereBound::Transform(const NiSphereBound& bound, const NiPlacement& transform) {
  m_kCenter = transform * bound.m_kCenter;
  m_fRadius = bound.m_fRadius * transform.m_fScale;
}

bool NiSphereBound::TestIntersect(float t, const NiSphereBound& a, const NiPoint3& velocityA,
                                  const NiSphereBound& b, const NiPoint3& velocityB) {
  const NiPoint3 d = velocityB - velocityA;
  const float bb = d * d;
  const float s = a.m_fRadius + b.m_fRadius;
  const NiPoint3 c = b.m_kCenter - a.m_kCenter;
  const float f = c * c;
  const float aa = d * c;
  if (bb > 0.0f && aa <= 0.0f) {
    if (aa >= -bb * t) return bb * s * s >= bb * f - aa * aa;
    return s * s >= f + t * (bb * t + 2.0f * aa);
  }
  return s * s >= f;
}

bool NiSphereBound::FindIntersect(float t, const NiSphereBound& a, const NiPoint3& velocityA,
                                  const NiSphereBound& b, const NiPoint3& velocityB, float& time,
                                  NiPoint3& contact, bool wantNormals, NiPoint3& normalA, NiPoint3& normalB) {
  const NiPoint3 d = velocityB - velocityA;
  const float bb = d * d;
  const float s = a.m_fRadius + b.m_fRadius;
  const NiPoint3 c = b.m_kCenter - a.m_kCenter;
  const float f = c * c;
  const float aa = d * c;
  NiPoint3 relative;
  if (bb > 0.0f && aa <= 0.0f) {
    if (aa < -bb * t && s * s < f + t * (bb * t + 2.0f * aa)) return false;
    const float t0 = f - s * s;
    const float w = aa * aa - bb * t0;
    if (w < 0.0f) return false;
    if (t0 <= 0.0f) {
      time = 0.0f;
      contact = (a.m_kCenter + b.m_kCenter) * 0.5f;
      relative = c;
    } else {
      time = -(aa + std::sqrt(w)) / bb;
      if (time < 0.0f) time = 0.0f;
      if (time > t) time = t;
      relative = c + d * time;
      contact = a.m_kCenter + velocityA * time + relative * (a.m_fRadius / s);
    }
  } else {
    if (s * s < f) return false;
    time = 0.0f;
    contact = (a.m_kCenter + b.m_kCenter) * 0.5f;
    relative = c;
  }
  if (wantNormals) {
    normalA = relative;
    normalA.Unitize();
    normalB = -normalA;
  }
  return true;
}

void NiSphereBound::LoadBinary(NiValueStream& stream) {
  m_kCenter.LoadBinary(stream);
  stream.ReadValue(m_fRadius);
}

void NiSphereBound::SaveBinary(NiValueStream& stream) const {
  m_kCenter.SaveBinary(stream);
  stream.WriteValue(m_fRadius);
}

char* NiSphereBound::GetViewerString(const char* label) const {
  const char* name = label != nullptr ? label : "";
  const std::size_t size = std::strlen(name) + 96;
  char* text = static_cast<char*>(NiRawAlloc(size));
  if (text != nullptr) {
    std::snprintf(text, size, "%s = (%g, %g, %g) , %g", name, static_cast<double>(m_kCenter.x),
                  static_cast<double>(m_kCenter.y), static_cast<double>(m_kCenter.z),
                  static_cast<double>(m_fRadius));
  }
  return text;
}

bool NiSphereBound::TestRay(const NiPoint3& origin, const NiPoint3& direction) const {
  const NiPoint3 diff = origin - m_kCenter;
  const float c = diff.SqrLength() - m_fRadius * m_fRadius;
  if (c <= 0.0f) return true;
  const float b = diff * direction;
  return b < 0.0f && c * direction.SqrLength() <= b * b;
}
