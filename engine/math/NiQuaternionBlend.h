#pragma once
// The quaternion blends of the animation hot path written out inline: the
// approximate normalisation, the fast spherical interpolation and the
// spherical cubic built from three of them. The steps are ordered so that
// few of them wait on one another. NiQuaternion's own Slerp, Squad and
// FastNormalize call these, so a caller that inlines them gets the same
// bits as one that calls NiQuaternion.
#include "engine/math/NiQuaternion.h"
#include "engine/math/NiStaticValues.h"

#if defined(__GNUC__)
#define NI_QUAT_BLEND_INLINE inline __attribute__((always_inline))
#else
#define NI_QUAT_BLEND_INLINE inline
#endif

class NiQuaternionBlend {
 public:
  // The scale that the approximate normalisation applies to a quaternion of
  // squared length n: one Newton step from a linear first guess, a second
  // below one limit and a third below another.
  static NI_QUAT_BLEND_INLINE float NormalizeScale(float n) {
    const float c = NiStaticValues::ms_fQuatReferenceLength;
    const float k0 = NiStaticValues::ms_fQuatNormalizeScale;
    const float k1 = NiStaticValues::ms_fQuatNormalizeSlope;
    // (n - c) k1 + k0, with the constant part formed apart from n.
    float t = n * k1 + (k0 - c * k1);
    if (n <= NiStaticValues::ms_fQuatSecondStepLimit) {
      t = t * (k0 + k1 * (n * t * t - c));
      if (n <= NiStaticValues::ms_fQuatThirdStepLimit) t = t * (k0 + k1 * (n * t * t - c));
    }
    return t;
  }

  // The fast spherical interpolation: a corrected parameter for the linear
  // blend of p and q, then the approximate normalisation.
  static NI_QUAT_BLEND_INLINE NiQuaternion Slerp(float t, const NiQuaternion& p, const NiQuaternion& q) {
    const Parameter parameter(t);
    return Blend(parameter.Adjusted(Dot(p, q)), p, q);
  }

  // The spherical cubic: the slerp at 2t(1 - t) between the slerps of p, q
  // and of a, b. The two inner blends share the parameter t.
  static NI_QUAT_BLEND_INLINE NiQuaternion Squad(float t, const NiQuaternion& p, const NiQuaternion& a,
                                                 const NiQuaternion& b, const NiQuaternion& q) {
    const Parameter parameter(t);
    const NiQuaternion outer = Blend(parameter.Adjusted(Dot(p, q)), p, q);
    const NiQuaternion inner = Blend(parameter.Adjusted(Dot(a, b)), a, b);
    return Slerp(2.0f * t * (1.0f - t), outer, inner);
  }

  // The four-term dot product summed in pairs (the two halves are formed
  // side by side).
  static NI_QUAT_BLEND_INLINE float Dot(const NiQuaternion& p, const NiQuaternion& q) {
    return (p.m_fW * q.m_fW + p.m_fX * q.m_fX) + (p.m_fY * q.m_fY + p.m_fZ * q.m_fZ);
  }

 private:
  // What the parameter correction takes from t alone: the distance s to
  // the nearer end and the polynomial factor of the correction, so that
  // only a few steps wait for the dot product of the two quaternions.
  class Parameter {
   public:
    explicit NI_QUAT_BLEND_INLINE Parameter(float t)
        : m_bLower(t <= 0.5f),
          m_fS(m_bLower ? t : 1.0f - t),
          m_fFactor(0.5854921936988831f * m_fS * (2.0f * m_fS * m_fS - 3.0f * m_fS + 1.0f)) {}

    // s (1 + k (2s^2 - 3s + 1)) with the weight k = 0.5854922 f^2 and
    // f = 1 - 0.8227969 d, mirrored for the upper half.
    NI_QUAT_BLEND_INLINE float Adjusted(float d) const {
      const float f = 1.0f - 0.8227968811988831f * d;
      const float corrected = m_fS + m_fFactor * (f * f);
      return m_bLower ? corrected : 1.0f - corrected;
    }

   private:
    bool m_bLower;
    float m_fS;
    float m_fFactor;
  };

  static NI_QUAT_BLEND_INLINE NiQuaternion Blend(float adjusted, const NiQuaternion& p,
                                                 const NiQuaternion& q) {
    const NiQuaternion blend(p.m_fW + adjusted * (q.m_fW - p.m_fW), p.m_fX + adjusted * (q.m_fX - p.m_fX),
                             p.m_fY + adjusted * (q.m_fY - p.m_fY), p.m_fZ + adjusted * (q.m_fZ - p.m_fZ));
    const float scale = NormalizeScale(Dot(blend, blend));
    return {blend.m_fW * scale, blend.m_fX * scale, blend.m_fY * scale, blend.m_fZ * scale};
  }
};
