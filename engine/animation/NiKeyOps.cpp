#include "engine/animation/NiKeyOps.h"

#include <cmath>
#include <cstring>
#include <new>

#include "engine/animation/NiKeyInterpolate.h"
#include "engine/animation/NiKeySearch.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiMemObject.h"

NiKeyOps::IsConstantFn NiKeyOps::ms_apfnIsConstant[kTableSize];
NiKeyOps::SegmentCoefficientsFn NiKeyOps::ms_apfnSegmentCoefficients[kTableSize];
NiKeyOps::ComputeDerivedFn NiKeyOps::ms_apfnComputeDerived[kTableSize];
NiKeyOps::InsertKeyFn NiKeyOps::ms_apfnInsertKey[kTableSize];
NiKeyOps::DeleteArrayFn NiKeyOps::ms_apfnDeleteArray[kTableSize];
NiKeyOps::CreateArrayFn NiKeyOps::ms_apfnCreateArray[kTableSize];
NiKeyOps::CopyKeyFn NiKeyOps::ms_apfnCopyKey[kTableSize];
NiKeyOps::SaveArrayFn NiKeyOps::ms_apfnSaveArray[kTableSize];
NiKeyOps::KeysEqualFn NiKeyOps::ms_apfnKeysEqual[kTableSize];
NiKeyOps::InterpolateFn NiKeyOps::ms_apfnInterpolateD2[kTableSize];
NiKeyOps::InterpolateFn NiKeyOps::ms_apfnInterpolateD1[kTableSize];
NiKeyOps::InterpolateFn NiKeyOps::ms_apfnInterpolate[kTableSize];
NiKeyOps::MaxCurvatureFn NiKeyOps::ms_apfnMaxCurvature[kTableSize];
NiKeyOps::LoadArrayFn NiKeyOps::ms_apfnLoadArray[kTableSize];
std::uint8_t NiKeyOps::ms_aucKeySize[kTableSize];

const float NiKeyOps::ms_fDefaultFloat = 0.0f;
const NiPoint3 NiKeyOps::ms_kDefaultPos{0.0f, 0.0f, 0.0f};
const NiQuaternion NiKeyOps::ms_kDefaultRot{1.0f, 0.0f, 0.0f, 0.0f};
const NiColorA NiKeyOps::ms_kDefaultColor{0.0f, 0.0f, 0.0f, 1.0f};
const std::uint8_t NiKeyOps::ms_ucDefaultBool = 0;

namespace {

// One flag per table index: set by the registration that filled the row.
constinit std::uint8_t g_aucRegistered[NiKeyOps::kTableSize] = {};

constexpr float kCurvatureStep = 1.0f / 20.0f;

template <typename K>
const K& At(const NiKey* keys, std::uint32_t i) {
  return static_cast<const K*>(keys)[i];
}
template <typename K>
K& At(NiKey* keys, std::uint32_t i) {
  return static_cast<K*>(keys)[i];
}

// --- Stored values ------------------------------------------------------------------------------

void ReadF(NiObjectStream& s, float& v) { s.ReadValue(v); }
void WriteF(NiObjectStream& s, float v) { s.WriteValue(v); }
void ReadP(NiObjectStream& s, NiPoint3& p) {
  s.ReadValue(p.x);
  s.ReadValue(p.y);
  s.ReadValue(p.z);
}
void WriteP(NiObjectStream& s, const NiPoint3& p) {
  s.WriteValue(p.x);
  s.WriteValue(p.y);
  s.WriteValue(p.z);
}
void ReadQ(NiObjectStream& s, NiQuaternion& q) {
  s.ReadValue(q.m_fW);
  s.ReadValue(q.m_fX);
  s.ReadValue(q.m_fY);
  s.ReadValue(q.m_fZ);
}
void WriteQ(NiObjectStream& s, const NiQuaternion& q) {
  s.WriteValue(q.m_fW);
  s.WriteValue(q.m_fX);
  s.WriteValue(q.m_fY);
  s.WriteValue(q.m_fZ);
}
void ReadC(NiObjectStream& s, NiColorA& c) {
  s.ReadValue(c.r);
  s.ReadValue(c.g);
  s.ReadValue(c.b);
  s.ReadValue(c.a);
}
void WriteC(NiObjectStream& s, const NiColorA& c) {
  s.WriteValue(c.r);
  s.WriteValue(c.g);
  s.WriteValue(c.b);
  s.WriteValue(c.a);
}

NiPoint3 Cross(const NiPoint3& a, const NiPoint3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const NiPoint3& a, const NiPoint3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

NiColorA Sub(const NiColorA& a, const NiColorA& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

// --- Generic array operations ---------------------------------------------------------------

template <typename K>
NiKey* CreateArrayOf(std::uint32_t count) {
  if (count == 0) return nullptr;
  void* block = NiRawAlloc(sizeof(K) * std::size_t{count});
  if (block == nullptr) return nullptr;
  K* keys = static_cast<K*>(block);
  for (std::uint32_t i = 0; i < count; ++i) new (&keys[i]) K();
  return keys;
}

void DeleteArrayRaw(NiKey* keys) { NiRawFree(keys); }

template <typename K>
void CopyKeyOf(NiKey* destination, const NiKey* source) {
  *static_cast<K*>(destination) = *static_cast<const K*>(source);
}

NiKey* CreateNone(std::uint32_t) { return nullptr; }
void DeleteNone(NiKey*) {}
void CopyNone(NiKey*, const NiKey*) {}
void SaveNone(NiObjectStream&, const NiKey*, std::uint32_t) {}
NiKey* LoadNone(NiObjectStream&, std::uint32_t) { return nullptr; }
void DerivedNone(NiKey*, std::uint32_t, std::uint8_t) {}

// The policies: one per registered kind. Each gives the record type K, the
// value type V, the smallest stored size of one key, and the per-kind
// operations.

// ----- Float ---------------------------------------------------------------------------------------

struct FloatBase {
  using K = NiKeyFloat;
  static bool Equal(const NiKey* a, const NiKey* b) {
    return NiKeyOps::KeyTimesEqual(a, b) && At<K>(a, 0).m_fValue == At<K>(b, 0).m_fValue;
  }
  // The base kind leaves no stored data; it gives key 0's value.
  static void Interp(float, const NiKey* k0, const NiKey*, void* out) {
    *static_cast<float*>(out) = At<K>(k0, 0).m_fValue;
  }
};

struct FloatLinear {
  using K = NiKeyFloatLinear;
  static constexpr std::uint32_t kStored = 8;
  static constexpr std::uint32_t kContent = KEY_FLOAT, kType = INTERP_LINEAR;
  static void Load(NiObjectStream& s, NiKeyFloat& k) {
    ReadF(s, k.m_fTime);
    ReadF(s, k.m_fValue);
  }
  static void Save(NiObjectStream& s, const NiKeyFloat& k) {
    WriteF(s, k.m_fTime);
    WriteF(s, k.m_fValue);
  }
  static bool Equal(const NiKey* a, const NiKey* b) { return FloatBase::Equal(a, b); }
  static bool IsConstant(const NiKey* keys, std::uint32_t n) {
    for (std::uint32_t i = 1; i < n; ++i)
      if (At<K>(keys, i).m_fValue != At<K>(keys, 0).m_fValue) return false;
    return true;
  }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    const float y0 = At<K>(keys, i).m_fValue;
    *static_cast<float*>(s0) = y0;
    *static_cast<float*>(s1) = At<K>(keys, i + 1).m_fValue - y0;
    *static_cast<float*>(s2) = 0.0f;
    *static_cast<float*>(s3) = 0.0f;
  }
  static void Derived(NiKey*, std::uint32_t, std::uint8_t) {}
  static void SetValue(NiKeyFloat& k, float v) { k.m_fValue = v; }
  static void AfterInsert(NiKey*, std::uint32_t, std::uint32_t) {}
};

struct FloatStep : FloatLinear {
  using K = NiKeyFloatStep;
  static constexpr std::uint32_t kType = INTERP_STEP;
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    *static_cast<float*>(s0) = At<K>(keys, i).m_fValue;
    *static_cast<float*>(s1) = 0.0f;
    *static_cast<float*>(s2) = 0.0f;
    *static_cast<float*>(s3) = 0.0f;
  }
};

struct FloatBezier {
  using K = NiKeyFloatBezier;
  static constexpr std::uint32_t kStored = 16;
  static constexpr std::uint32_t kContent = KEY_FLOAT, kType = INTERP_BEZIER;
  static void Load(NiObjectStream& s, K& k) {
    ReadF(s, k.m_fTime);
    ReadF(s, k.m_fValue);
    ReadF(s, k.m_fInTan);
    ReadF(s, k.m_fOutTan);
  }
  static void Save(NiObjectStream& s, const K& k) {
    WriteF(s, k.m_fTime);
    WriteF(s, k.m_fValue);
    WriteF(s, k.m_fInTan);
    WriteF(s, k.m_fOutTan);
  }
  static bool Equal(const NiKey* a, const NiKey* b) {
    const K& x = At<K>(a, 0);
    const K& y = At<K>(b, 0);
    return FloatBase::Equal(a, b) && x.m_fInTan == y.m_fInTan && x.m_fOutTan == y.m_fOutTan;
  }
  static bool IsConstant(const NiKey* keys, std::uint32_t n) {
    if (n == 0) return true;
    const K& first = At<K>(keys, 0);
    if (first.m_fInTan != 0.0f || first.m_fOutTan != 0.0f) return false;
    for (std::uint32_t i = 1; i < n; ++i) {
      const K& k = At<K>(keys, i);
      if (k.m_fValue != first.m_fValue || k.m_fInTan != 0.0f || k.m_fOutTan != 0.0f) return false;
    }
    return true;
  }
  static void Terms(float y0, float out0, float y1, float in1, void* s0, void* s1, void* s2, void* s3) {
    const float delta = y1 - y0;
    *static_cast<float*>(s0) = y0;
    *static_cast<float*>(s1) = out0;
    *static_cast<float*>(s2) = 3.0f * delta - (in1 + 2.0f * out0);
    *static_cast<float*>(s3) = out0 + in1 - 2.0f * delta;
  }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    const K& a = At<K>(keys, i);
    const K& b = At<K>(keys, i + 1);
    Terms(a.m_fValue, a.m_fOutTan, b.m_fValue, b.m_fInTan, s0, s1, s2, s3);
  }
  static void Derived(NiKey*, std::uint32_t, std::uint8_t) {}
  static void SetValue(K& k, float v) { k.m_fValue = v; }
  static void AfterInsert(NiKey* keys, std::uint32_t count, std::uint32_t pos) {
    if (pos == 0 || pos + 1 >= count) return;
    K& p = At<K>(keys, pos - 1);
    K& k = At<K>(keys, pos);
    K& n = At<K>(keys, pos + 1);
    NiKeySearch::SplitBezierTangents(p.m_fValue, p.m_fTime, p.m_fOutTan, n.m_fValue, n.m_fTime, n.m_fInTan,
                                     k.m_fTime, k.m_fValue, k.m_fInTan, k.m_fOutTan);
  }
};

// TCB tangents of one component.
void TCBTangents(float p, float pp, float pn, float dp, float dn, float t, float c, float b, float& in,
                 float& out) {
  const float sum = dp + dn;
  const float inScale = sum != 0.0f ? 2.0f * dp / sum : 1.0f;
  const float outScale = sum != 0.0f ? 2.0f * dn / sum : 1.0f;
  in = ((1 - t) * (1 - c) * (1 + b) * 0.5f * (p - pp) + (1 - t) * (1 + c) * (1 - b) * 0.5f * (pn - p)) *
       inScale;
  out = ((1 - t) * (1 + c) * (1 + b) * 0.5f * (p - pp) + (1 - t) * (1 - c) * (1 - b) * 0.5f * (pn - p)) *
        outScale;
}

struct FloatTCB {
  using K = NiKeyFloatTCB;
  static constexpr std::uint32_t kStored = 20;
  static constexpr std::uint32_t kContent = KEY_FLOAT, kType = INTERP_TCB;
  static void Load(NiObjectStream& s, K& k) {
    ReadF(s, k.m_fTime);
    ReadF(s, k.m_fValue);
    ReadF(s, k.m_fTension);
    ReadF(s, k.m_fContinuity);
    ReadF(s, k.m_fBias);
  }
  static void Save(NiObjectStream& s, const K& k) {
    WriteF(s, k.m_fTime);
    WriteF(s, k.m_fValue);
    WriteF(s, k.m_fTension);
    WriteF(s, k.m_fContinuity);
    WriteF(s, k.m_fBias);
  }
  static bool Equal(const NiKey* a, const NiKey* b) {
    const K& x = At<K>(a, 0);
    const K& y = At<K>(b, 0);
    return FloatBase::Equal(a, b) && x.m_fTension == y.m_fTension && x.m_fContinuity == y.m_fContinuity &&
           x.m_fBias == y.m_fBias;
  }
  static bool IsConstant(const NiKey* keys, std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i) {
      const K& k = At<K>(keys, i);
      if (k.m_fValue != At<K>(keys, 0).m_fValue || k.m_fInTan != 0.0f || k.m_fOutTan != 0.0f) return false;
    }
    return true;
  }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    const K& a = At<K>(keys, i);
    const K& b = At<K>(keys, i + 1);
    FloatBezier::Terms(a.m_fValue, a.m_fOutTan, b.m_fValue, b.m_fInTan, s0, s1, s2, s3);
  }
  static void Derived(NiKey* keys, std::uint32_t n, std::uint8_t) {
    if (n < 2) return;
    for (std::uint32_t i = 0; i < n; ++i) {
      K& k = At<K>(keys, i);
      float pp, pn, dp = 1.0f, dn = 1.0f;
      if (i == 0) {
        pn = At<K>(keys, 1).m_fValue;
        pp = 2.0f * k.m_fValue - pn;
      } else if (i == n - 1) {
        pp = At<K>(keys, n - 2).m_fValue;
        pn = 2.0f * k.m_fValue - pp;
      } else {
        pp = At<K>(keys, i - 1).m_fValue;
        pn = At<K>(keys, i + 1).m_fValue;
        dp = k.m_fTime - At<K>(keys, i - 1).m_fTime;
        dn = At<K>(keys, i + 1).m_fTime - k.m_fTime;
      }
      TCBTangents(k.m_fValue, pp, pn, dp, dn, k.m_fTension, k.m_fContinuity, k.m_fBias, k.m_fInTan,
                  k.m_fOutTan);
    }
  }
  static void SetValue(K& k, float v) { k.m_fValue = v; }
  static void AfterInsert(NiKey* keys, std::uint32_t count, std::uint32_t) {
    Derived(keys, count, sizeof(K));
  }
};

// ----- Position -----------------------------------------------------------------------------------------

struct PosLinear {
  using K = NiKeyPosLinear;
  static constexpr std::uint32_t kStored = 16;
  static constexpr std::uint32_t kContent = KEY_POS, kType = INTERP_LINEAR;
  static void Load(NiObjectStream& s, NiKeyPos& k) {
    ReadF(s, k.m_fTime);
    ReadP(s, k.m_kValue);
  }
  static void Save(NiObjectStream& s, const NiKeyPos& k) {
    WriteF(s, k.m_fTime);
    WriteP(s, k.m_kValue);
  }
  static bool Equal(const NiKey* a, const NiKey* b) {
    return NiKeyOps::KeyTimesEqual(a, b) && At<NiKeyPos>(a, 0).m_kValue == At<NiKeyPos>(b, 0).m_kValue;
  }
  static bool IsConstant(const NiKey* keys, std::uint32_t n) {
    for (std::uint32_t i = 1; i < n; ++i)
      if (At<K>(keys, i).m_kValue != At<K>(keys, 0).m_kValue) return false;
    return true;
  }
  static void D1(float, const NiKey* k0, const NiKey* k1, void* out) {
    *static_cast<NiPoint3*>(out) = At<K>(k1, 0).m_kValue - At<K>(k0, 0).m_kValue;
  }
  static void D2(float, const NiKey*, const NiKey*, void* out) {
    *static_cast<NiPoint3*>(out) = NiPoint3(0, 0, 0);
  }
  static float MaxCurv(const NiKey*, std::uint32_t) { return 0.0f; }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    const NiPoint3& y0 = At<K>(keys, i).m_kValue;
    *static_cast<NiPoint3*>(s0) = y0;
    *static_cast<NiPoint3*>(s1) = At<K>(keys, i + 1).m_kValue - y0;
    *static_cast<NiPoint3*>(s2) = NiPoint3(0, 0, 0);
    *static_cast<NiPoint3*>(s3) = NiPoint3(0, 0, 0);
  }
  static void Derived(NiKey*, std::uint32_t, std::uint8_t) {}
  static void SetValue(NiKeyPos& k, const NiPoint3& v) { k.m_kValue = v; }
  static void AfterInsert(NiKey*, std::uint32_t, std::uint32_t) {}
};

struct PosStep : PosLinear {
  using K = NiKeyPosStep;
  static constexpr std::uint32_t kType = INTERP_STEP;
  static void D1(float, const NiKey* k0, const NiKey* k1, void* out) {
    *static_cast<NiPoint3*>(out) = At<K>(k0, 0).m_kValue - At<K>(k1, 0).m_kValue;
  }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    *static_cast<NiPoint3*>(s0) = At<K>(keys, i).m_kValue;
    *static_cast<NiPoint3*>(s1) = NiPoint3(0, 0, 0);
    *static_cast<NiPoint3*>(s2) = NiPoint3(0, 0, 0);
    *static_cast<NiPoint3*>(s3) = NiPoint3(0, 0, 0);
  }
};

template <typename K>
void CubicABFromTangents(NiKey* keys, std::uint32_t n) {
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    K& a = At<K>(keys, i);
    const K& b = At<K>(keys, i + 1);
    const NiPoint3 delta = b.m_kValue - a.m_kValue;
    a.m_kA = delta * 3.0f - (a.m_kOutTan * 2.0f + b.m_kInTan);
    a.m_kB = (a.m_kOutTan + b.m_kInTan) - delta * 2.0f;
  }
}

template <typename K>
struct PosCubic {
  static void D1(float u, const NiKey* k0, const NiKey*, void* out) {
    const K& a = At<K>(k0, 0);
    *static_cast<NiPoint3*>(out) = a.m_kOutTan + (a.m_kA * 2.0f + a.m_kB * (3.0f * u)) * u;
  }
  static void D2(float u, const NiKey* k0, const NiKey*, void* out) {
    const K& a = At<K>(k0, 0);
    *static_cast<NiPoint3*>(out) = a.m_kA * 2.0f + a.m_kB * (6.0f * u);
  }
  static float MaxCurv(const NiKey* keys, std::uint32_t n) {
    float best = 0.0f;
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
      for (int s = 0; s <= 20; ++s) {
        const float u = static_cast<float>(s) * kCurvatureStep;
        NiPoint3 d1, d2;
        D1(u, &At<K>(keys, i), nullptr, &d1);
        D2(u, &At<K>(keys, i), nullptr, &d2);
        const float len2 = Dot(d1, d1);
        if (len2 == 0.0f) continue;
        const NiPoint3 c = Cross(d1, d2);
        const float k = std::sqrt(Dot(c, c)) / len2;
        if (k > best) best = k;
      }
    }
    return best;
  }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    const K& a = At<K>(keys, i);
    *static_cast<NiPoint3*>(s0) = a.m_kValue;
    *static_cast<NiPoint3*>(s1) = a.m_kOutTan;
    *static_cast<NiPoint3*>(s2) = a.m_kA;
    *static_cast<NiPoint3*>(s3) = a.m_kB;
  }
  static bool IsConstant(const NiKey* keys, std::uint32_t n) {
    const NiPoint3 zero(0, 0, 0);
    for (std::uint32_t i = 0; i < n; ++i) {
      const K& k = At<K>(keys, i);
      if (k.m_kValue != At<K>(keys, 0).m_kValue || k.m_kInTan != zero || k.m_kOutTan != zero) return false;
    }
    return true;
  }
};

struct PosBezier : PosCubic<NiKeyPosBezier> {
  using K = NiKeyPosBezier;
  static constexpr std::uint32_t kStored = 40;
  static constexpr std::uint32_t kContent = KEY_POS, kType = INTERP_BEZIER;
  static void Load(NiObjectStream& s, K& k) {
    ReadF(s, k.m_fTime);
    ReadP(s, k.m_kValue);
    ReadP(s, k.m_kInTan);
    ReadP(s, k.m_kOutTan);
  }
  static void Save(NiObjectStream& s, const K& k) {
    WriteF(s, k.m_fTime);
    WriteP(s, k.m_kValue);
    WriteP(s, k.m_kInTan);
    WriteP(s, k.m_kOutTan);
  }
  static bool Equal(const NiKey* a, const NiKey* b) {
    const K& x = At<K>(a, 0);
    const K& y = At<K>(b, 0);
    return PosLinear::Equal(a, b) && x.m_kInTan == y.m_kInTan && x.m_kOutTan == y.m_kOutTan;
  }
  static void Derived(NiKey* keys, std::uint32_t n, std::uint8_t) {
    if (n >= 2) CubicABFromTangents<K>(keys, n);
  }
  static void SetValue(K& k, const NiPoint3& v) { k.m_kValue = v; }
  static void AfterInsert(NiKey* keys, std::uint32_t count, std::uint32_t pos) {
    if (pos > 0 && pos + 1 < count) {
      K& p = At<K>(keys, pos - 1);
      K& k = At<K>(keys, pos);
      K& n = At<K>(keys, pos + 1);
      for (int c = 0; c < 3; ++c) {
        NiKeySearch::SplitBezierTangents(p.m_kValue[c], p.m_fTime, p.m_kOutTan[c], n.m_kValue[c], n.m_fTime,
                                         n.m_kInTan[c], k.m_fTime, k.m_kValue[c], k.m_kInTan[c],
                                         k.m_kOutTan[c]);
      }
    }
    Derived(keys, count, sizeof(K));
  }
};

struct PosTCB : PosCubic<NiKeyPosTCB> {
  using K = NiKeyPosTCB;
  static constexpr std::uint32_t kStored = 28;
  static constexpr std::uint32_t kContent = KEY_POS, kType = INTERP_TCB;
  static void Load(NiObjectStream& s, K& k) {
    ReadF(s, k.m_fTime);
    ReadP(s, k.m_kValue);
    ReadF(s, k.m_fTension);
    ReadF(s, k.m_fContinuity);
    ReadF(s, k.m_fBias);
  }
  static void Save(NiObjectStream& s, const K& k) {
    WriteF(s, k.m_fTime);
    WriteP(s, k.m_kValue);
    WriteF(s, k.m_fTension);
    WriteF(s, k.m_fContinuity);
    WriteF(s, k.m_fBias);
  }
  static bool Equal(const NiKey* a, const NiKey* b) {
    const K& x = At<K>(a, 0);
    const K& y = At<K>(b, 0);
    return PosLinear::Equal(a, b) && x.m_fTension == y.m_fTension && x.m_fContinuity == y.m_fContinuity &&
           x.m_fBias == y.m_fBias;
  }
  static void Derived(NiKey* keys, std::uint32_t n, std::uint8_t) {
    if (n < 2) return;
    for (std::uint32_t i = 0; i < n; ++i) {
      K& k = At<K>(keys, i);
      NiPoint3 pp, pn;
      float dp = 1.0f, dn = 1.0f;
      if (i == 0) {
        pn = At<K>(keys, 1).m_kValue;
        pp = k.m_kValue * 2.0f - pn;
      } else if (i == n - 1) {
        pp = At<K>(keys, n - 2).m_kValue;
        pn = k.m_kValue * 2.0f - pp;
      } else {
        pp = At<K>(keys, i - 1).m_kValue;
        pn = At<K>(keys, i + 1).m_kValue;
        dp = k.m_fTime - At<K>(keys, i - 1).m_fTime;
        dn = At<K>(keys, i + 1).m_fTime - k.m_fTime;
      }
      for (int c = 0; c < 3; ++c) {
        TCBTangents(k.m_kValue[c], pp[c], pn[c], dp, dn, k.m_fTension, k.m_fContinuity, k.m_fBias,
                    k.m_kInTan[c], k.m_kOutTan[c]);
      }
    }
    CubicABFromTangents<K>(keys, n);
  }
  static void SetValue(K& k, const NiPoint3& v) { k.m_kValue = v; }
  static void AfterInsert(NiKey* keys, std::uint32_t count, std::uint32_t) {
    Derived(keys, count, sizeof(K));
  }
};

// ----- Rotation --------------------------------------------------------------------------------------

void AlignRotations(NiKey* keys, std::uint32_t n, std::uint8_t size) {
  for (std::uint32_t i = 1; i < n; ++i) {
    const NiQuaternion& prev = static_cast<NiKeyRot*>(NiKeyAt(keys, i - 1, size))->m_kValue;
    NiQuaternion& q = static_cast<NiKeyRot*>(NiKeyAt(keys, i, size))->m_kValue;
    if (NiQuaternion::Dot(prev, q) < 0.0f) q = -q;
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    NiQuaternion& q = static_cast<NiKeyRot*>(NiKeyAt(keys, i, size))->m_kValue;
    if (q.m_fW > 1.0f) q.m_fW = 1.0f;
    if (q.m_fW < -1.0f) q.m_fW = -1.0f;
  }
}

struct RotBase {
  static bool Equal(const NiKey* a, const NiKey* b) {
    return NiKeyOps::KeyTimesEqual(a, b) && At<NiKeyRot>(a, 0).m_kValue == At<NiKeyRot>(b, 0).m_kValue;
  }
  static void Interp(float, const NiKey*, const NiKey*, void* out) {
    *static_cast<NiQuaternion*>(out) = NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f);
  }
};

template <typename KK>
struct RotCommon {
  static void Load(NiObjectStream& s, KK& k) {
    ReadF(s, k.m_fTime);
    ReadQ(s, k.m_kValue);
  }
  static void Save(NiObjectStream& s, const KK& k) {
    WriteF(s, k.m_fTime);
    WriteQ(s, k.m_kValue);
  }
  static bool IsConstant(const NiKey* keys, std::uint32_t n) {
    for (std::uint32_t i = 1; i < n; ++i)
      if (At<KK>(keys, i).m_kValue != At<KK>(keys, 0).m_kValue) return false;
    return true;
  }
  static void SetValue(KK& k, const NiQuaternion& v) { k.m_kValue = v; }
};

struct RotLinear : RotCommon<NiKeyRotLinear> {
  using K = NiKeyRotLinear;
  static constexpr std::uint32_t kStored = 20;
  static constexpr std::uint32_t kContent = KEY_ROT, kType = INTERP_LINEAR;
  static bool Equal(const NiKey* a, const NiKey* b) { return RotBase::Equal(a, b); }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    *static_cast<NiQuaternion*>(s0) = At<K>(keys, i).m_kValue;
    *static_cast<NiQuaternion*>(s1) = At<K>(keys, i + 1).m_kValue;
    *static_cast<NiQuaternion*>(s2) = At<K>(keys, i).m_kValue;
    *static_cast<NiQuaternion*>(s3) = At<K>(keys, i + 1).m_kValue;
  }
  static void Derived(NiKey* keys, std::uint32_t n, std::uint8_t) { AlignRotations(keys, n, sizeof(K)); }
  static void AfterInsert(NiKey* keys, std::uint32_t count, std::uint32_t) {
    AlignRotations(keys, count, sizeof(K));
  }
};

struct RotStep : RotCommon<NiKeyRotStep> {
  using K = NiKeyRotStep;
  static constexpr std::uint32_t kStored = 20;
  static constexpr std::uint32_t kContent = KEY_ROT, kType = INTERP_STEP;
  static bool Equal(const NiKey* a, const NiKey* b) { return RotBase::Equal(a, b); }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    for (void* s : {s0, s1, s2, s3}) *static_cast<NiQuaternion*>(s) = At<K>(keys, i).m_kValue;
  }
  static void Derived(NiKey* keys, std::uint32_t n, std::uint8_t) { AlignRotations(keys, n, sizeof(K)); }
  static void AfterInsert(NiKey* keys, std::uint32_t count, std::uint32_t) {
    AlignRotations(keys, count, sizeof(K));
  }
};

struct RotBezier : RotCommon<NiKeyRotBezier> {
  using K = NiKeyRotBezier;
  static constexpr std::uint32_t kStored = 20;
  static constexpr std::uint32_t kContent = KEY_ROT, kType = INTERP_BEZIER;
  static bool Equal(const NiKey* a, const NiKey* b) { return RotBase::Equal(a, b); }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    const K& a = At<K>(keys, i);
    const K& b = At<K>(keys, i + 1);
    *static_cast<NiQuaternion*>(s0) = a.m_kValue;
    *static_cast<NiQuaternion*>(s1) = b.m_kValue;
    *static_cast<NiQuaternion*>(s2) = a.m_kIntermediate;
    *static_cast<NiQuaternion*>(s3) = b.m_kIntermediate;
  }
  static void Derived(NiKey* keys, std::uint32_t n, std::uint8_t) {
    AlignRotations(keys, n, sizeof(K));
    if (n < 2) return;
    for (std::uint32_t i = 0; i < n; ++i) {
      const NiQuaternion& prev = At<K>(keys, i == 0 ? 0 : i - 1).m_kValue;
      const NiQuaternion& next = At<K>(keys, i + 1 < n ? i + 1 : n - 1).m_kValue;
      At<K>(keys, i).m_kIntermediate = NiQuaternion::Intermediate(prev, At<K>(keys, i).m_kValue, next);
    }
  }
  static void AfterInsert(NiKey* keys, std::uint32_t count, std::uint32_t) {
    Derived(keys, count, sizeof(K));
  }
};

struct RotTCB : RotCommon<NiKeyRotTCB> {
  using K = NiKeyRotTCB;
  static constexpr std::uint32_t kStored = 32;
  static constexpr std::uint32_t kContent = KEY_ROT, kType = INTERP_TCB;
  static void Load(NiObjectStream& s, K& k) {
    RotCommon::Load(s, k);
    ReadF(s, k.m_fTension);
    ReadF(s, k.m_fContinuity);
    ReadF(s, k.m_fBias);
  }
  static void Save(NiObjectStream& s, const K& k) {
    RotCommon::Save(s, k);
    WriteF(s, k.m_fTension);
    WriteF(s, k.m_fContinuity);
    WriteF(s, k.m_fBias);
  }
  static bool Equal(const NiKey* a, const NiKey* b) {
    const K& x = At<K>(a, 0);
    const K& y = At<K>(b, 0);
    return RotBase::Equal(a, b) && x.m_fTension == y.m_fTension && x.m_fContinuity == y.m_fContinuity &&
           x.m_fBias == y.m_fBias;
  }
  static bool IsConstant(const NiKey* keys, std::uint32_t n) {
    if (n == 0) return true;
    const NiQuaternion& q = At<K>(keys, 0).m_kValue;
    for (std::uint32_t i = 0; i < n; ++i) {
      const K& k = At<K>(keys, i);
      if (k.m_kValue != q || k.m_kA != q || k.m_kB != q) return false;
    }
    return true;
  }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    const K& a = At<K>(keys, i);
    const K& b = At<K>(keys, i + 1);
    *static_cast<NiQuaternion*>(s0) = a.m_kValue;
    *static_cast<NiQuaternion*>(s1) = b.m_kValue;
    *static_cast<NiQuaternion*>(s2) = a.m_kA;
    *static_cast<NiQuaternion*>(s3) = b.m_kB;
  }
  static void Derived(NiKey* keys, std::uint32_t n, std::uint8_t) {
    AlignRotations(keys, n, sizeof(K));
    if (n < 2) return;
    for (std::uint32_t i = 0; i < n; ++i) {
      K& k = At<K>(keys, i);
      const K& p = At<K>(keys, i == 0 ? 0 : i - 1);
      const K& nx = At<K>(keys, i + 1 < n ? i + 1 : n - 1);
      const NiQuaternion l0 = NiQuaternion::Log(p.m_kValue.Conjugate() * k.m_kValue);
      const NiQuaternion l1 = NiQuaternion::Log(k.m_kValue.Conjugate() * nx.m_kValue);
      const float span = nx.m_fTime - p.m_fTime;
      const float a0 = span != 0.0f ? (k.m_fTime - p.m_fTime) / span : 0.5f;
      const float a1 = span != 0.0f ? (nx.m_fTime - k.m_fTime) / span : 0.5f;
      const float t = k.m_fTension, c = k.m_fContinuity, b = k.m_fBias;
      const NiQuaternion tout =
          l0 * (a0 * (1 - t) * (1 + c) * (1 + b)) + l1 * (a0 * (1 - t) * (1 - c) * (1 - b));
      const NiQuaternion tin =
          l0 * (a1 * (1 - t) * (1 - c) * (1 + b)) + l1 * (a1 * (1 - t) * (1 + c) * (1 - b));
      k.m_kA = k.m_kValue * NiQuaternion::Exp((tout - l1) * 0.5f);
      k.m_kB = k.m_kValue * NiQuaternion::Exp((l0 - tin) * 0.5f);
    }
  }
  static void AfterInsert(NiKey* keys, std::uint32_t count, std::uint32_t) {
    Derived(keys, count, sizeof(K));
  }
};

// ----- Colour ----------------------------------------------------------------------------------------

struct ColorBase {
  static bool Equal(const NiKey* a, const NiKey* b) {
    return NiKeyOps::KeyTimesEqual(a, b) && At<NiKeyColor>(a, 0).m_kValue == At<NiKeyColor>(b, 0).m_kValue;
  }
  static void Interp(float, const NiKey*, const NiKey*, void* out) {
    *static_cast<NiColorA*>(out) = NiColorA(0.0f, 0.0f, 0.0f, 1.0f);
  }
};

struct ColorLinear {
  using K = NiKeyColorLinear;
  static constexpr std::uint32_t kStored = 20;
  static constexpr std::uint32_t kContent = KEY_COLOR, kType = INTERP_LINEAR;
  static void Load(NiObjectStream& s, NiKeyColor& k) {
    ReadF(s, k.m_fTime);
    ReadC(s, k.m_kValue);
  }
  static void Save(NiObjectStream& s, const NiKeyColor& k) {
    WriteF(s, k.m_fTime);
    WriteC(s, k.m_kValue);
  }
  static bool Equal(const NiKey* a, const NiKey* b) { return ColorBase::Equal(a, b); }
  static bool IsConstant(const NiKey* keys, std::uint32_t n) {
    for (std::uint32_t i = 1; i < n; ++i)
      if (At<K>(keys, i).m_kValue != At<K>(keys, 0).m_kValue) return false;
    return true;
  }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    *static_cast<NiColorA*>(s0) = At<K>(keys, i).m_kValue;
    *static_cast<NiColorA*>(s1) = Sub(At<K>(keys, i + 1).m_kValue, At<K>(keys, i).m_kValue);
    *static_cast<NiColorA*>(s2) = NiColorA(0, 0, 0, 0);
    *static_cast<NiColorA*>(s3) = NiColorA(0, 0, 0, 0);
  }
  static void SetValue(NiKeyColor& k, const NiColorA& v) { k.m_kValue = v; }
  static void AfterInsert(NiKey*, std::uint32_t, std::uint32_t) {}
};

struct ColorStep : ColorLinear {
  using K = NiKeyColorStep;
  static constexpr std::uint32_t kType = INTERP_STEP;
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    *static_cast<NiColorA*>(s0) = At<K>(keys, i).m_kValue;
    for (void* s : {s1, s2, s3}) *static_cast<NiColorA*>(s) = NiColorA(0, 0, 0, 0);
  }
};

// ----- Bool ------------------------------------------------------------------------------------------

struct BoolBase {
  static bool Equal(const NiKey* a, const NiKey* b) {
    return NiKeyOps::KeyTimesEqual(a, b) && At<NiKeyBool>(a, 0).m_ucValue == At<NiKeyBool>(b, 0).m_ucValue;
  }
  static void Zero(float, const NiKey*, const NiKey*, void* out) { *static_cast<std::uint8_t*>(out) = 0; }
};

struct BoolStep {
  using K = NiKeyBoolStep;
  static constexpr std::uint32_t kStored = 5;
  static constexpr std::uint32_t kContent = KEY_BOOL, kType = INTERP_STEP;
  static void Load(NiObjectStream& s, K& k) {
    ReadF(s, k.m_fTime);
    std::uint8_t value = 0;
    s.ReadValue(value);
    k.m_ucValue = value != 0 ? 1 : 0;
  }
  static void Save(NiObjectStream& s, const K& k) {
    WriteF(s, k.m_fTime);
    s.WriteValue(static_cast<std::uint8_t>(k.m_ucValue != 0 ? 1 : 0));
  }
  static bool Equal(const NiKey* a, const NiKey* b) { return BoolBase::Equal(a, b); }
  static bool IsConstant(const NiKey* keys, std::uint32_t n) {
    for (std::uint32_t i = 1; i < n; ++i)
      if (At<K>(keys, i).m_ucValue != At<K>(keys, 0).m_ucValue) return false;
    return true;
  }
  static void Seg(const NiKey* keys, std::uint32_t, std::uint32_t i, void* s0, void* s1, void* s2, void* s3) {
    *static_cast<float*>(s0) = At<K>(keys, i).m_ucValue != 0 ? 1.0f : 0.0f;
    for (void* s : {s1, s2, s3}) *static_cast<float*>(s) = 0.0f;
  }
  static void Derived(NiKey*, std::uint32_t, std::uint8_t) {}
  static void SetValue(K& k, std::uint8_t v) { k.m_ucValue = v != 0 ? 1 : 0; }
  static void AfterInsert(NiKey*, std::uint32_t, std::uint32_t) {}
};

// ----- Generic entries from a policy ----------------------------------------------------------------

template <typename P>
NiKey* LoadArrayOf(NiObjectStream& stream, std::uint32_t count) {
  if (count == 0) return nullptr;
  if (!stream.CheckCount(count, P::kStored)) return nullptr;
  NiKey* keys = CreateArrayOf<typename P::K>(count);
  if (keys == nullptr) {
    stream.MarkInvalid();
    return nullptr;
  }
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i)
    P::Load(stream, At<typename P::K>(keys, i));
  return keys;
}

template <typename P>
void SaveArrayOf(NiObjectStream& stream, const NiKey* keys, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) P::Save(stream, At<typename P::K>(keys, i));
}

template <std::uint32_t Content>
struct ValueOf;
template <>
struct ValueOf<KEY_FLOAT> {
  using V = float;
};
template <>
struct ValueOf<KEY_POS> {
  using V = NiPoint3;
};
template <>
struct ValueOf<KEY_ROT> {
  using V = NiQuaternion;
};
template <>
struct ValueOf<KEY_COLOR> {
  using V = NiColorA;
};
template <>
struct ValueOf<KEY_BOOL> {
  using V = std::uint8_t;
};

template <typename P>
bool InsertKeyOf(float time, NiKey*& keys, std::uint32_t& count) {
  using K = typename P::K;
  using V = typename ValueOf<P::kContent>::V;
  std::uint32_t pos = 0;
  if (!NiKeyOps::FindInsertPosition(time, keys, count, pos, sizeof(K))) return false;
  V value{};
  NiKeySearch::InterpolateClamped(time, keys, static_cast<NiKeyType>(P::kType), count, sizeof(K), value);
  NiKey* fresh = CreateArrayOf<K>(count + 1);
  if (fresh == nullptr) return false;
  for (std::uint32_t i = 0; i < pos; ++i) At<K>(fresh, i) = At<K>(keys, i);
  for (std::uint32_t i = pos; i < count; ++i) At<K>(fresh, i + 1) = At<K>(keys, i);
  K& key = At<K>(fresh, pos);
  key = K();
  key.m_fTime = time;
  P::SetValue(key, value);
  P::AfterInsert(fresh, count + 1, pos);
  NiRawFree(keys);
  keys = fresh;
  ++count;
  return true;
}

}  // namespace

// Registration of one kind from its policy.
namespace {

template <typename P>
void InterpolateOf(float u, const NiKey* k0, const NiKey* k1, void* out) {
  using K = typename P::K;
  NiKeyInterpolate::Value(u, At<K>(k0, 0), At<K>(k1, 0),
                          *static_cast<typename ValueOf<P::kContent>::V*>(out));
}

template <typename P, bool Position = false>
void FillRow() {
  const std::uint32_t i = NiKeyOps::Index(P::kContent, P::kType);
  using K = typename P::K;
  NiKeyOps::ms_aucKeySize[i] = sizeof(K);
  NiKeyOps::ms_apfnIsConstant[i] = &P::IsConstant;
  NiKeyOps::ms_apfnSegmentCoefficients[i] = &P::Seg;
  NiKeyOps::ms_apfnInsertKey[i] = &InsertKeyOf<P>;
  NiKeyOps::ms_apfnDeleteArray[i] = &DeleteArrayRaw;
  NiKeyOps::ms_apfnCreateArray[i] = &CreateArrayOf<K>;
  NiKeyOps::ms_apfnCopyKey[i] = &CopyKeyOf<K>;
  NiKeyOps::ms_apfnSaveArray[i] = &SaveArrayOf<P>;
  NiKeyOps::ms_apfnKeysEqual[i] = &P::Equal;
  NiKeyOps::ms_apfnInterpolate[i] = &InterpolateOf<P>;
  NiKeyOps::ms_apfnLoadArray[i] = &LoadArrayOf<P>;
  if constexpr (P::kContent != KEY_COLOR) NiKeyOps::ms_apfnComputeDerived[i] = &P::Derived;
  if constexpr (Position) {
    NiKeyOps::ms_apfnInterpolateD1[i] = &P::D1;
    NiKeyOps::ms_apfnInterpolateD2[i] = &P::D2;
    NiKeyOps::ms_apfnMaxCurvature[i] = &P::MaxCurv;
  }
}

// Base kinds: no stored data, fixed or key-0 values.
void FillBase(std::uint32_t content, std::uint8_t size, NiKeyOps::KeysEqualFn equal,
              NiKeyOps::InterpolateFn interp, NiKeyOps::ComputeDerivedFn derived) {
  const std::uint32_t i = NiKeyOps::Index(content, INTERP_NONE);
  NiKeyOps::ms_aucKeySize[i] = size;
  NiKeyOps::ms_apfnKeysEqual[i] = equal;
  NiKeyOps::ms_apfnInterpolate[i] = interp;
  NiKeyOps::ms_apfnComputeDerived[i] = derived;
  NiKeyOps::ms_apfnDeleteArray[i] = &DeleteNone;
  NiKeyOps::ms_apfnCopyKey[i] = &CopyNone;
  NiKeyOps::ms_apfnSaveArray[i] = &SaveNone;
  NiKeyOps::ms_apfnCreateArray[i] = &CreateNone;
  NiKeyOps::ms_apfnLoadArray[i] = &LoadNone;
}

void PosZero(float, const NiKey*, const NiKey*, void* out) {
  *static_cast<NiPoint3*>(out) = NiPoint3(0, 0, 0);
}
float CurvZero(const NiKey*, std::uint32_t) { return 0.0f; }
void AlignEntry(NiKey* keys, std::uint32_t n, std::uint8_t size) { AlignRotations(keys, n, size); }

}  // namespace

// ----- Euler -------------------------------------------------------------------------------------------

namespace {

using Euler = NiKeyRotEuler;

bool EulerIsConstant(const NiKey* keys, std::uint32_t n) {
  if (n == 0) return true;
  const Euler& e = At<Euler>(keys, 0);
  for (const NiEulerAxis& axis : e.m_akAxis) {
    if (axis.m_uiNumKeys == 0) continue;
    const auto fn = NiKeyOps::ms_apfnIsConstant[NiKeyOps::Index(KEY_FLOAT, axis.m_eType)];
    if (fn != nullptr && !fn(axis.m_pkKeys, axis.m_uiNumKeys)) return false;
  }
  return true;
}

void EulerDerived(NiKey* keys, std::uint32_t n, std::uint8_t) {
  for (std::uint32_t k = 0; k < n; ++k) {
    for (NiEulerAxis& axis : At<Euler>(keys, k).m_akAxis) {
      if (axis.m_uiNumKeys == 0) continue;
      const auto fn = NiKeyOps::ms_apfnComputeDerived[NiKeyOps::Index(KEY_FLOAT, axis.m_eType)];
      if (fn != nullptr) fn(axis.m_pkKeys, axis.m_uiNumKeys, axis.m_ucKeySize);
    }
  }
}

bool EulerInsert(float time, NiKey*& keys, std::uint32_t& count) {
  if (count == 0 || keys == nullptr) {
    keys = CreateArrayOf<Euler>(1);
    if (keys == nullptr) return false;
    count = 1;
  }
  bool any = false;
  for (NiEulerAxis& axis : At<Euler>(keys, 0).m_akAxis) {
    if (axis.m_uiNumKeys == 0) continue;
    const auto fn = NiKeyOps::ms_apfnInsertKey[NiKeyOps::Index(KEY_FLOAT, axis.m_eType)];
    if (fn != nullptr && fn(time, axis.m_pkKeys, axis.m_uiNumKeys)) any = true;
    axis.m_uiLastIndex = 0;
  }
  return any;
}

void EulerCopyKey(NiKey* destination, const NiKey* source) {
  Euler& d = At<Euler>(destination, 0);
  const Euler& s = At<Euler>(source, 0);
  for (int a = 0; a < 3; ++a) {
    const NiEulerAxis& from = s.m_akAxis[a];
    NiEulerAxis& to = d.m_akAxis[a];
    to.m_uiNumKeys = from.m_uiNumKeys;
    to.m_eType = from.m_eType;
    to.m_ucKeySize = from.m_ucKeySize;
    to.m_pkKeys = nullptr;
    if (from.m_uiNumKeys == 0) continue;
    const std::uint32_t i = NiKeyOps::Index(KEY_FLOAT, from.m_eType);
    to.m_pkKeys = NiKeyOps::ms_apfnCreateArray[i](from.m_uiNumKeys);
    if (to.m_pkKeys == nullptr) {
      to.m_uiNumKeys = 0;
      continue;
    }
    for (std::uint32_t k = 0; k < from.m_uiNumKeys; ++k) {
      NiKeyOps::ms_apfnCopyKey[i](NiKeyAt(to.m_pkKeys, k, to.m_ucKeySize),
                                  NiKeyAt(from.m_pkKeys, k, from.m_ucKeySize));
    }
  }
}

void EulerSave(NiObjectStream& stream, const NiKey* keys, std::uint32_t count) {
  for (std::uint32_t k = 0; k < count; ++k) {
    for (const NiEulerAxis& axis : At<Euler>(keys, k).m_akAxis) {
      stream.WriteValue(axis.m_uiNumKeys);
      if (axis.m_uiNumKeys == 0) continue;
      stream.WriteValue(static_cast<std::uint32_t>(axis.m_eType));
      NiKeyOps::ms_apfnSaveArray[NiKeyOps::Index(KEY_FLOAT, axis.m_eType)](stream, axis.m_pkKeys,
                                                                           axis.m_uiNumKeys);
    }
  }
}

bool EulerEqual(const NiKey* a, const NiKey* b) {
  const Euler& x = At<Euler>(a, 0);
  const Euler& y = At<Euler>(b, 0);
  for (int i = 0; i < 3; ++i) {
    const NiEulerAxis& p = x.m_akAxis[i];
    const NiEulerAxis& q = y.m_akAxis[i];
    if (p.m_uiNumKeys != q.m_uiNumKeys || p.m_eType != q.m_eType || p.m_ucKeySize != q.m_ucKeySize)
      return false;
    if (p.m_uiNumKeys == 0) continue;
    const auto equal = NiKeyOps::ms_apfnKeysEqual[NiKeyOps::Index(KEY_FLOAT, p.m_eType)];
    for (std::uint32_t k = 0; k < p.m_uiNumKeys; ++k) {
      if (!equal(NiKeyAt(p.m_pkKeys, k, p.m_ucKeySize), NiKeyAt(q.m_pkKeys, k, q.m_ucKeySize))) return false;
    }
  }
  return true;
}

// Called with the absolute time in place of u and the first Euler key.
void EulerInterp(float time, const NiKey* k0, const NiKey*, void* out) {
  *static_cast<NiQuaternion*>(out) = NiKeySearch::InterpolateEuler(time, &At<Euler>(k0, 0));
}

NiKey* EulerLoad(NiObjectStream& stream, std::uint32_t count) {
  if (count == 0) return nullptr;
  // Each key holds at least the three axis counts.
  if (!stream.CheckCount(count, 12)) return nullptr;
  NiKey* keys = CreateArrayOf<Euler>(count);
  if (keys == nullptr) {
    stream.MarkInvalid();
    return nullptr;
  }
  for (std::uint32_t k = 0; k < count && !stream.IsInvalid(); ++k) {
    for (NiEulerAxis& axis : At<Euler>(keys, k).m_akAxis) {
      std::uint32_t n = 0;
      if (!stream.ReadValue(n) || n == 0) continue;
      std::uint32_t type = 0;
      stream.ReadValue(type);
      // An axis of a kind that stored data cannot hold damages the file.
      if (!NiKeyOps::IsStorable(KEY_FLOAT, type)) {
        stream.MarkInvalid();
        break;
      }
      const std::uint32_t i = NiKeyOps::Index(KEY_FLOAT, type);
      NiKey* axisKeys = NiKeyOps::ms_apfnLoadArray[i](stream, n);
      if (axisKeys == nullptr) break;
      axis.m_uiNumKeys = n;
      axis.m_eType = static_cast<NiKeyType>(type);
      axis.m_ucKeySize = NiKeyOps::ms_aucKeySize[i];
      axis.m_pkKeys = axisKeys;
      axis.m_uiLastIndex = 0;
    }
  }
  return keys;
}

void FillEuler() {
  const std::uint32_t i = NiKeyOps::Index(KEY_ROT, INTERP_EULER);
  NiKeyOps::ms_aucKeySize[i] = sizeof(Euler);
  NiKeyOps::ms_apfnIsConstant[i] = &EulerIsConstant;
  NiKeyOps::ms_apfnComputeDerived[i] = &EulerDerived;
  NiKeyOps::ms_apfnInsertKey[i] = &EulerInsert;
  NiKeyOps::ms_apfnDeleteArray[i] = &DeleteArrayRaw;
  NiKeyOps::ms_apfnCreateArray[i] = &CreateArrayOf<Euler>;
  NiKeyOps::ms_apfnCopyKey[i] = &EulerCopyKey;
  NiKeyOps::ms_apfnSaveArray[i] = &EulerSave;
  NiKeyOps::ms_apfnKeysEqual[i] = &EulerEqual;
  NiKeyOps::ms_apfnInterpolate[i] = &EulerInterp;
  NiKeyOps::ms_apfnLoadArray[i] = &EulerLoad;
}

void BoolZeroD(float u, const NiKey* a, const NiKey* b, void* out) { BoolBase::Zero(u, a, b, out); }

}  // namespace

std::uint8_t NiKeyOps::RegisterKind(std::uint32_t content, std::uint32_t type) {
  if (content >= NUM_KEY_CONTENTS || type >= NUM_KEY_TYPES) return 0;
  const std::uint32_t index = Index(content, type);
  if (g_aucRegistered[index] != 0) return 0;
  switch (index) {
    case 0:
      FillBase(KEY_FLOAT, sizeof(NiKeyFloat), &FloatBase::Equal, &FloatBase::Interp, &DerivedNone);
      break;
    case 1:
      FillRow<FloatLinear>();
      break;
    case 2:
      FillRow<FloatBezier>();
      break;
    case 3:
      FillRow<FloatTCB>();
      break;
    case 5:
      FillRow<FloatStep>();
      break;
    case 6:
      FillBase(KEY_POS, sizeof(NiKeyPos), &PosLinear::Equal, &PosZero, &DerivedNone);
      ms_apfnInterpolateD1[6] = &PosZero;
      ms_apfnInterpolateD2[6] = &PosZero;
      ms_apfnMaxCurvature[6] = &CurvZero;
      break;
    case 7:
      FillRow<PosLinear, true>();
      break;
    case 8:
      FillRow<PosBezier, true>();
      break;
    case 9:
      FillRow<PosTCB, true>();
      break;
    case 11:
      FillRow<PosStep, true>();
      break;
    case 12:
      FillBase(KEY_ROT, sizeof(NiKeyRot), &RotBase::Equal, &RotBase::Interp, &AlignEntry);
      break;
    case 13:
      FillRow<RotLinear>();
      break;
    case 14:
      FillRow<RotBezier>();
      break;
    case 15:
      FillRow<RotTCB>();
      break;
    case 16:
      FillEuler();
      break;
    case 17:
      FillRow<RotStep>();
      break;
    case 18:
      FillBase(KEY_COLOR, sizeof(NiKeyColor), &ColorBase::Equal, &ColorBase::Interp, nullptr);
      break;
    case 19:
      FillRow<ColorLinear>();
      break;
    case 23:
      FillRow<ColorStep>();
      break;
    case 30:
      FillBase(KEY_BOOL, sizeof(NiKeyBool), &BoolBase::Equal, &BoolZeroD, &DerivedNone);
      ms_apfnInterpolateD1[30] = &BoolZeroD;
      ms_apfnInterpolateD2[30] = &BoolZeroD;
      ms_apfnMaxCurvature[30] = &CurvZero;
      break;
    case 35:
      FillRow<BoolStep>();
      break;
    default:
      return 0;
  }
  g_aucRegistered[index] = 1;
  return 1;
}

bool NiKeyOps::RegisterAll() {
  static constexpr std::uint8_t kKinds[] = {0,  1,  2,  3,  5,  6,  7,  8,  9,  11, 12,
                                            13, 14, 15, 16, 17, 18, 19, 23, 30, 35};
  for (std::uint8_t index : kKinds) RegisterKind(index / NUM_KEY_TYPES, index % NUM_KEY_TYPES);
  return true;
}

void NiKeyOps::LoadKeyTime(NiKey* key, NiObjectStream& stream) { stream.ReadValue(key->m_fTime); }
void NiKeyOps::SaveKeyTime(NiObjectStream& stream, const NiKey* key) { stream.WriteValue(key->m_fTime); }

bool NiKeyOps::FindInsertPosition(float time, const NiKey* keys, std::uint32_t count, std::uint32_t& position,
                                  std::uint8_t size) {
  for (std::uint32_t i = 0; i < count; ++i) {
    const float t = NiKeyAt(keys, i, size)->m_fTime;
    if (t == time) {
      position = i;
      return false;
    }
    if (t > time) {
      position = i;
      return true;
    }
  }
  position = count;
  return true;
}

void NiKeyOps::CopyKeysInRange(std::uint32_t content, std::uint32_t type, const NiKey* keys,
                               std::uint32_t count, float start, float end, NiKey*& outKeys,
                               std::uint32_t& outCount) {
  outKeys = nullptr;
  outCount = 0;
  if (!IsKnown(content, type) || keys == nullptr || count == 0) return;
  const std::uint32_t index = Index(content, type);
  const std::uint8_t size = ms_aucKeySize[index];
  if (content == KEY_ROT && type == INTERP_EULER) {
    const auto* euler = static_cast<const NiKeyRotEuler*>(keys);
    NiKey* axisKeys[3] = {};
    std::uint32_t axisCounts[3] = {};
    for (int a = 0; a < 3; ++a) {
      const NiEulerAxis& axis = euler->m_akAxis[a];
      CopyKeysInRange(KEY_FLOAT, axis.m_eType, axis.m_pkKeys, axis.m_uiNumKeys, start, end, axisKeys[a],
                      axisCounts[a]);
    }
    outKeys = ms_apfnCreateArray[index](1);
    if (outKeys == nullptr) {
      for (int a = 0; a < 3; ++a) FreeArray(KEY_FLOAT, euler->m_akAxis[a].m_eType, axisKeys[a]);
      return;
    }
    SetEulerAxes(static_cast<NiKeyRotEuler*>(outKeys), axisKeys[0], axisCounts[0], euler->m_akAxis[0].m_eType,
                 axisKeys[1], axisCounts[1], euler->m_akAxis[1].m_eType, axisKeys[2], axisCounts[2],
                 euler->m_akAxis[2].m_eType);
    outCount = 1;
    return;
  }
  std::uint32_t first = count;
  std::uint32_t inRange = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const float t = NiKeyAt(keys, i, size)->m_fTime;
    if (t < start) continue;
    if (t > end) break;
    if (first == count) first = i;
    ++inRange;
  }
  if (inRange == 0) return;
  outKeys = ms_apfnCreateArray[index](inRange);
  if (outKeys == nullptr) return;
  for (std::uint32_t i = 0; i < inRange; ++i) {
    NiKey* key = NiKeyAt(outKeys, i, size);
    ms_apfnCopyKey[index](key, NiKeyAt(keys, first + i, size));
    key->m_fTime -= start;
  }
  outCount = inRange;
}

void NiKeyOps::InsertRangeEnds(std::uint32_t content, std::uint32_t type, NiKey*& keys, std::uint32_t& count,
                               float start, float end) {
  if (!IsKnown(content, type)) return;
  const std::uint32_t index = Index(content, type);
  if (content == KEY_ROT && type == INTERP_EULER) {
    if (keys == nullptr || count == 0) return;
    for (NiEulerAxis& axis : static_cast<NiKeyRotEuler*>(keys)->m_akAxis) {
      if (axis.m_uiNumKeys == 0) continue;
      InsertRangeEnds(KEY_FLOAT, axis.m_eType, axis.m_pkKeys, axis.m_uiNumKeys, start, end);
      axis.m_uiLastIndex = 0;
      axis.m_ucKeySize = KeySize(KEY_FLOAT, axis.m_eType);
    }
    return;
  }
  const InsertKeyFn insert = ms_apfnInsertKey[index];
  if (insert == nullptr) return;
  if (count == 1 && keys != nullptr && keys->m_fTime == start) return;
  insert(start, keys, count);
  insert(end, keys, count);
}

void NiKeyOps::ReleaseEulerAxes(NiKeyRotEuler* key) {
  if (key == nullptr) return;
  for (NiEulerAxis& axis : key->m_akAxis) {
    if (axis.m_pkKeys != nullptr) FreeArray(KEY_FLOAT, axis.m_eType, axis.m_pkKeys);
    axis.m_pkKeys = nullptr;
    axis.m_uiNumKeys = 0;
    axis.m_eType = INTERP_NONE;
  }
}

void NiKeyOps::SetEulerAxes(NiKeyRotEuler* key, NiKey* xKeys, std::uint32_t xCount, NiKeyType xType,
                            NiKey* yKeys, std::uint32_t yCount, NiKeyType yType, NiKey* zKeys,
                            std::uint32_t zCount, NiKeyType zType) {
  ReleaseEulerAxes(key);
  NiKey* arrays[3] = {xKeys, yKeys, zKeys};
  const std::uint32_t counts[3] = {xCount, yCount, zCount};
  const NiKeyType types[3] = {xType, yType, zType};
  for (int a = 0; a < 3; ++a) {
    NiEulerAxis& axis = key->m_akAxis[a];
    const bool has = arrays[a] != nullptr && counts[a] != 0;
    axis.m_pkKeys = has ? arrays[a] : nullptr;
    axis.m_uiNumKeys = has ? counts[a] : 0;
    axis.m_eType = has ? types[a] : INTERP_NONE;
    axis.m_ucKeySize = has ? KeySize(KEY_FLOAT, types[a]) : 0;
    axis.m_uiLastIndex = 0;
  }
}

void NiKeyOps::FreeArray(std::uint32_t content, std::uint32_t type, NiKey* keys, std::uint32_t count) {
  if (keys == nullptr || !IsKnown(content, type)) return;
  if (content == KEY_ROT && type == INTERP_EULER) {
    // Every Euler key owns its axis curves.
    for (std::uint32_t k = 0; k < count; ++k) ReleaseEulerAxes(static_cast<NiKeyRotEuler*>(keys) + k);
  }
  ms_apfnDeleteArray[Index(content, type)](keys);
}
