#pragma once
// The quaternion blends of the animation hot path written out inline: the
// approximate normalisation, the fast spherical interpolation and the
// spherical cubic built from three of them. The steps are ordered so that
// few of them wait on one another. The single blend runs on separate
// floats (its steps wait on each other, and scalar dot products wait the
// least); with SSE2 the three blends of the cubic keep the four components
// in one vector register and form every dot product in all four lanes,
// which takes fewer steps. Both forms round identically.
// NiQuaternion's own Slerp, Squad and FastNormalize call these, so a caller
// that inlines them gets the same bits as one that calls NiQuaternion.
#include <cstring>

#include "engine/math/NiQuaternion.h"
#include "engine/math/NiStaticValues.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define NI_QUAT_BLEND_SSE2 1
#endif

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
    return SlerpIn<FloatLanes>(t, p, q);
  }

  // The spherical cubic: the slerp at 2t(1 - t) between the slerps of p, q
  // and of a, b. The two inner blends share the parameter t.
  static NI_QUAT_BLEND_INLINE NiQuaternion Squad(float t, const NiQuaternion& p, const NiQuaternion& a,
                                                 const NiQuaternion& b, const NiQuaternion& q) {
#if defined(NI_QUAT_BLEND_SSE2)
    return SquadIn<VectorLanes>(t, p, a, b, q);
#else
    return SquadIn<FloatLanes>(t, p, a, b, q);
#endif
  }

 private:
  // The operations of the blends on separate floats.
  struct FloatLanes {
    using Value = NiQuaternion;
    using Scalar = float;
    static NI_QUAT_BLEND_INLINE Value Load(const NiQuaternion& q) { return q; }
    static NI_QUAT_BLEND_INLINE NiQuaternion Store(const Value& v) { return v; }
    static NI_QUAT_BLEND_INLINE Scalar Broadcast(float f) { return f; }
    static NI_QUAT_BLEND_INLINE float First(Scalar s) { return s; }
    static NI_QUAT_BLEND_INLINE Scalar Add(Scalar a, Scalar b) { return a + b; }
    static NI_QUAT_BLEND_INLINE Scalar Sub(Scalar a, Scalar b) { return a - b; }
    static NI_QUAT_BLEND_INLINE Scalar Mul(Scalar a, Scalar b) { return a * b; }
    // (w w' + y y') + (x x' + z z').
    static NI_QUAT_BLEND_INLINE Scalar Dot(const Value& p, const Value& q) {
      return (p.m_fW * q.m_fW + p.m_fY * q.m_fY) + (p.m_fX * q.m_fX + p.m_fZ * q.m_fZ);
    }
    // p + a (q - p).
    static NI_QUAT_BLEND_INLINE Value Lerp(Scalar a, const Value& p, const Value& q) {
      return {p.m_fW + a * (q.m_fW - p.m_fW), p.m_fX + a * (q.m_fX - p.m_fX), p.m_fY + a * (q.m_fY - p.m_fY),
              p.m_fZ + a * (q.m_fZ - p.m_fZ)};
    }
    static NI_QUAT_BLEND_INLINE Value Scale(const Value& v, Scalar s) { return v * s; }
  };

#if defined(NI_QUAT_BLEND_SSE2)
  // The same operations with w, x, y, z in lanes 0 to 3 and a scalar held
  // in every lane.
  struct VectorLanes {
    using Value = __m128;
    using Scalar = __m128;
    static NI_QUAT_BLEND_INLINE Value Load(const NiQuaternion& q) {
      static_assert(sizeof(NiQuaternion) == 4 * sizeof(float));
      float f[4];
      std::memcpy(f, &q, sizeof(f));
      return _mm_loadu_ps(f);
    }
    static NI_QUAT_BLEND_INLINE NiQuaternion Store(Value v) {
      float f[4];
      _mm_storeu_ps(f, v);
      return {f[0], f[1], f[2], f[3]};
    }
    static NI_QUAT_BLEND_INLINE Scalar Broadcast(float f) { return _mm_set1_ps(f); }
    static NI_QUAT_BLEND_INLINE float First(Scalar s) { return _mm_cvtss_f32(s); }
    static NI_QUAT_BLEND_INLINE Scalar Add(Scalar a, Scalar b) { return _mm_add_ps(a, b); }
    static NI_QUAT_BLEND_INLINE Scalar Sub(Scalar a, Scalar b) { return _mm_sub_ps(a, b); }
    static NI_QUAT_BLEND_INLINE Scalar Mul(Scalar a, Scalar b) { return _mm_mul_ps(a, b); }
    // (w w' + y y') + (x x' + z z') in every lane.
    static NI_QUAT_BLEND_INLINE Scalar Dot(Value p, Value q) {
      const __m128 m = _mm_mul_ps(p, q);
      const __m128 pairs = _mm_add_ps(m, _mm_shuffle_ps(m, m, _MM_SHUFFLE(1, 0, 3, 2)));
      return _mm_add_ps(pairs, _mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(2, 3, 0, 1)));
    }
    static NI_QUAT_BLEND_INLINE Value Lerp(Scalar a, Value p, Value q) { return Add(p, Mul(a, Sub(q, p))); }
    static NI_QUAT_BLEND_INLINE Value Scale(Value v, Scalar s) { return Mul(v, s); }
  };
#endif

  // What the parameter correction takes from t alone: the half it lies in,
  // the distance s to the nearer end and the polynomial factor of the
  // correction, so that only a few steps wait for the dot product of the
  // two quaternions.
  template <typename L>
  class Parameter {
   public:
    explicit NI_QUAT_BLEND_INLINE Parameter(float t) : m_bLower(t <= 0.5f) {
      const float s = m_bLower ? t : 1.0f - t;
      m_s = L::Broadcast(s);
      m_factor = L::Broadcast(0.5854921936988831f * s * (2.0f * s * s - 3.0f * s + 1.0f));
    }

    // s (1 + k (2s^2 - 3s + 1)) with the weight k = 0.5854922 f^2 and
    // f = 1 - 0.8227969 d; the upper half takes 1 minus it.
    NI_QUAT_BLEND_INLINE typename L::Scalar Adjusted(typename L::Scalar d) const {
      const auto f = L::Sub(L::Broadcast(1.0f), L::Mul(L::Broadcast(0.8227968811988831f), d));
      const auto corrected = L::Add(m_s, L::Mul(m_factor, L::Mul(f, f)));
      return m_bLower ? corrected : L::Sub(L::Broadcast(1.0f), corrected);
    }

   private:
    bool m_bLower;
    typename L::Scalar m_s, m_factor;
  };

  template <typename L>
  static NI_QUAT_BLEND_INLINE typename L::Value Blend(typename L::Scalar adjusted, const typename L::Value& p,
                                                      const typename L::Value& q) {
    const typename L::Value blend = L::Lerp(adjusted, p, q);
    return L::Scale(blend, L::Broadcast(NormalizeScale(L::First(L::Dot(blend, blend)))));
  }

  template <typename L>
  static NI_QUAT_BLEND_INLINE NiQuaternion SlerpIn(float t, const NiQuaternion& p, const NiQuaternion& q) {
    const Parameter<L> parameter(t);
    const typename L::Value vp = L::Load(p), vq = L::Load(q);
    return L::Store(Blend<L>(parameter.Adjusted(L::Dot(vp, vq)), vp, vq));
  }

  template <typename L>
  static NI_QUAT_BLEND_INLINE NiQuaternion SquadIn(float t, const NiQuaternion& p, const NiQuaternion& a,
                                                   const NiQuaternion& b, const NiQuaternion& q) {
    const Parameter<L> parameter(t);
    const typename L::Value vp = L::Load(p), va = L::Load(a), vb = L::Load(b), vq = L::Load(q);
    const typename L::Value outer = Blend<L>(parameter.Adjusted(L::Dot(vp, vq)), vp, vq);
    const typename L::Value inner = Blend<L>(parameter.Adjusted(L::Dot(va, vb)), va, vb);
    const Parameter<L> middle(2.0f * t * (1.0f - t));
    return L::Store(Blend<L>(middle.Adjusted(L::Dot(outer, inner)), outer, inner));
  }
};
