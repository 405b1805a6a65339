#include "engine/animation/NiKeySearch.h"

#include <cmath>
#include <type_traits>

namespace {

template <typename V>
V& ValueAt(const NiKey* key) {
  // Every record holds its value right after the time.
  return *reinterpret_cast<V*>(const_cast<char*>(reinterpret_cast<const char*>(key) + sizeof(float)));
}

template <typename V>
V DefaultValue();
template <>
float DefaultValue<float>() {
  return NiKeyOps::ms_fDefaultFloat;
}
template <>
NiPoint3 DefaultValue<NiPoint3>() {
  return NiKeyOps::ms_kDefaultPos;
}
template <>
NiQuaternion DefaultValue<NiQuaternion>() {
  return NiKeyOps::ms_kDefaultRot;
}
template <>
NiColorA DefaultValue<NiColorA>() {
  return NiKeyOps::ms_kDefaultColor;
}
template <>
std::uint8_t DefaultValue<std::uint8_t>() {
  return NiKeyOps::ms_ucDefaultBool;
}

#if defined(__GNUC__)
#define NI_KEY_SEARCH_INLINE inline __attribute__((always_inline))
#else
#define NI_KEY_SEARCH_INLINE inline
#endif

// The forward walk of the search from key r + 1, four keys per step while
// they last: the first key n whose time is at or after the time, or count
// when the time lies after every key.
template <typename K>
NI_KEY_SEARCH_INLINE std::uint32_t WalkForward(const K* k, std::uint32_t count, std::uint32_t r, float time) {
  std::uint32_t n = r + 1;
  while (n + 3 < count) {
    if (time <= k[n].m_fTime) return n;
    if (time <= k[n + 1].m_fTime) return n + 1;
    if (time <= k[n + 2].m_fTime) return n + 2;
    if (time <= k[n + 3].m_fTime) return n + 3;
    n += 4;
  }
  for (; n < count; ++n) {
    if (time <= k[n].m_fTime) return n;
  }
  return count;
}

// The search with the kind known (count >= 2): the records are indexed by
// their own type and the segment's value is computed inline. A time inside
// the segment found last time takes the short path.
template <typename K, typename V>
NI_KEY_SEARCH_INLINE void CachedKind(float time, const NiKey* keys, std::uint32_t count,
                                     std::uint32_t& resume, V& out) {
  const K* k = static_cast<const K*>(keys);
  std::uint32_t r = resume < count ? resume : 0;
  std::uint32_t n = r + 1;
  if (!(r < count - 1 && !(k[r].m_fTime > time) && time <= k[n].m_fTime)) {
    if (k[r].m_fTime > time) r = 0;
    n = WalkForward(k, count, r, time);
    if (n == count) {
      // After the last key: its value, without reading past the array.
      resume = count - 1;
      out = ValueAt<V>(&k[count - 1]);
      return;
    }
  }
  resume = n - 1;
  const K& k0 = k[n - 1];
  const K& k1 = k[n];
  const float span = k1.m_fTime - k0.m_fTime;
  if (span == 0.0f) {
    // Two keys at one time: a step to the later key.
    out = ValueAt<V>(&k1);
    return;
  }
  NiKeyInterpolate::Value((time - k0.m_fTime) / span, k0, k1, out);
}

// The kind's search when the caller's stride is the kind's own; false
// leaves the call to the search through the tables.
template <typename K, typename V>
NI_KEY_SEARCH_INLINE bool TryKind(float time, const NiKey* keys, std::uint32_t count, std::uint32_t& resume,
                                  std::uint8_t size, V& out) {
  if (size != sizeof(K)) return false;
  CachedKind<K>(time, keys, count, resume, out);
  return true;
}

// The stored record types of each content by key type (void where the
// content has no such type).
template <typename LinearKey, typename BezierKey, typename TCBKey, typename StepKey>
struct Kinds {
  using Linear = LinearKey;
  using Bezier = BezierKey;
  using TCB = TCBKey;
  using Step = StepKey;
};
template <typename V>
struct KindsOf;
template <>
struct KindsOf<float> : Kinds<NiKeyFloatLinear, NiKeyFloatBezier, NiKeyFloatTCB, NiKeyFloatStep> {};
template <>
struct KindsOf<NiPoint3> : Kinds<NiKeyPosLinear, NiKeyPosBezier, NiKeyPosTCB, NiKeyPosStep> {};
template <>
struct KindsOf<NiQuaternion> : Kinds<NiKeyRotLinear, NiKeyRotBezier, NiKeyRotTCB, NiKeyRotStep> {};
template <>
struct KindsOf<NiColorA> : Kinds<NiKeyColorLinear, void, void, NiKeyColorStep> {};
template <>
struct KindsOf<std::uint8_t> : Kinds<void, void, void, NiKeyBoolStep> {};

template <typename K, typename V>
NI_KEY_SEARCH_INLINE bool TryKindIfAny(float time, const NiKey* keys, std::uint32_t count,
                                       std::uint32_t& resume, std::uint8_t size, V& out) {
  if constexpr (std::is_void_v<K>) {
    return false;
  } else {
    return TryKind<K>(time, keys, count, resume, size, out);
  }
}

// One dispatch on the key type per search; false for the base kinds and
// for a stride that is not the kind's own.
template <typename V>
NI_KEY_SEARCH_INLINE bool CachedByKind(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                       std::uint32_t& resume, std::uint8_t size, V& out) {
  using Of = KindsOf<V>;
  switch (type) {
    case INTERP_LINEAR:
      return TryKindIfAny<typename Of::Linear>(time, keys, count, resume, size, out);
    case INTERP_BEZIER:
      return TryKindIfAny<typename Of::Bezier>(time, keys, count, resume, size, out);
    case INTERP_TCB:
      return TryKindIfAny<typename Of::TCB>(time, keys, count, resume, size, out);
    case INTERP_STEP:
      return TryKindIfAny<typename Of::Step>(time, keys, count, resume, size, out);
    default:
      return false;
  }
}

template <typename V>
void Cached(std::uint32_t content, float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
            std::uint32_t& resume, std::uint8_t size, V& out) {
  const std::uint32_t index = NiKeyOps::Index(content, type);
  if constexpr (std::is_same_v<V, NiQuaternion>) {
    if (type == INTERP_EULER) {
      out = NiKeySearch::InterpolateEuler(time, static_cast<const NiKeyRotEuler*>(keys));
      return;
    }
  }
  if (count == 1) {
    out = ValueAt<V>(keys);
    return;
  }
  if (CachedByKind(time, keys, type, count, resume, size, out)) return;
  std::uint32_t r = resume < count ? resume : 0;
  if (NiKeyAt(keys, r, size)->m_fTime > time) r = 0;
  std::uint32_t n = r + 1;
  // The forward walk, four keys per step while they last.
  while (n + 3 < count) {
    if (time <= NiKeyAt(keys, n, size)->m_fTime) goto found;
    if (time <= NiKeyAt(keys, n + 1, size)->m_fTime) {
      n += 1;
      goto found;
    }
    if (time <= NiKeyAt(keys, n + 2, size)->m_fTime) {
      n += 2;
      goto found;
    }
    if (time <= NiKeyAt(keys, n + 3, size)->m_fTime) {
      n += 3;
      goto found;
    }
    n += 4;
  }
  for (; n < count; ++n) {
    if (time <= NiKeyAt(keys, n, size)->m_fTime) goto found;
  }
  // After the last key: its value, without reading past the array.
  resume = count - 1;
  out = ValueAt<V>(NiKeyAt(keys, count - 1, size));
  return;
found:
  r = n - 1;
  resume = r;
  {
    const NiKey* k0 = NiKeyAt(keys, r, size);
    const NiKey* k1 = NiKeyAt(keys, n, size);
    const float span = k1->m_fTime - k0->m_fTime;
    if (span == 0.0f) {
      // Two keys at one time: a step to the later key.
      out = ValueAt<V>(k1);
      return;
    }
    NiKeyOps::ms_apfnInterpolate[index]((time - k0->m_fTime) / span, k0, k1, &out);
  }
}

template <typename V>
void Clamped(std::uint32_t content, float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
             std::uint8_t size, V& out) {
  if (count == 0 || keys == nullptr) {
    out = DefaultValue<V>();
    return;
  }
  if constexpr (std::is_same_v<V, NiQuaternion>) {
    if (type == INTERP_EULER) {
      out = NiKeySearch::InterpolateEuler(time, static_cast<const NiKeyRotEuler*>(keys));
      return;
    }
  }
  if (time < keys->m_fTime) {
    out = ValueAt<V>(keys);
    return;
  }
  const NiKey* last = NiKeyAt(keys, count - 1, size);
  if (time > last->m_fTime) {
    out = ValueAt<V>(last);
    return;
  }
  std::uint32_t resume = 0;
  Cached(content, time, keys, type, count, resume, size, out);
}

// Terms of the segment that holds the time; V is the term type.
template <typename V, typename KeyV>
void Segment(std::uint32_t content, float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
             std::uint32_t& resume, std::uint8_t size, float& start, float& end, V* terms,
             V (*convert)(const KeyV&), bool rotation) {
  const std::uint32_t index = NiKeyOps::Index(content, type);
  auto constant = [&](const NiKey* key) {
    const V value = convert(ValueAt<KeyV>(key));
    terms[0] = value;
    for (int i = 1; i < 4; ++i) terms[i] = rotation ? value : V{};
  };
  if (count == 1) {
    constant(keys);
    start = 0.0f;
    end = 3.4028235e38f;
    resume = 0;
    return;
  }
  std::uint32_t r = resume < count ? resume : 0;
  if (NiKeyAt(keys, r, size)->m_fTime > time) r = 0;
  std::uint32_t n = r + 1;
  for (; n < count; ++n) {
    const float t = NiKeyAt(keys, n, size)->m_fTime;
    if (t > time) break;
    if (t == time && type != INTERP_STEP) break;
    r = n;
  }
  if (n >= count) {
    // At or past the last key: a constant segment of the last value.
    const NiKey* last = NiKeyAt(keys, count - 1, size);
    constant(last);
    start = end = last->m_fTime;
    resume = count - 1;
    return;
  }
  const NiKey* k0 = NiKeyAt(keys, r, size);
  const NiKey* k1 = NiKeyAt(keys, r + 1, size);
  if (k1->m_fTime == k0->m_fTime) {
    // Two keys at one time: a step to the later key.
    constant(k1);
    start = end = k1->m_fTime;
    resume = r + 1;
    return;
  }
  NiKeyOps::ms_apfnSegmentCoefficients[index](keys, count, r, &terms[0], &terms[1], &terms[2], &terms[3]);
  start = k0->m_fTime;
  end = k1->m_fTime;
  resume = r;
}

template <typename V>
V Same(const V& v) {
  return v;
}
float BoolToFloat(const std::uint8_t& v) { return v != 0 ? 1.0f : 0.0f; }

}  // namespace

// Segment coefficient entries take the key array as their first argument; the
// key record types are reached from it with the kind's own stride.

void NiKeySearch::InterpolateCached(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                    std::uint32_t& resume, std::uint8_t size, float& out) {
  Cached(KEY_FLOAT, time, keys, type, count, resume, size, out);
}
void NiKeySearch::InterpolateCached(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                    std::uint32_t& resume, std::uint8_t size, NiPoint3& out) {
  Cached(KEY_POS, time, keys, type, count, resume, size, out);
}
void NiKeySearch::InterpolateCached(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                    std::uint32_t& resume, std::uint8_t size, NiQuaternion& out) {
  Cached(KEY_ROT, time, keys, type, count, resume, size, out);
}
void NiKeySearch::InterpolateCached(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                    std::uint32_t& resume, std::uint8_t size, NiColorA& out) {
  Cached(KEY_COLOR, time, keys, type, count, resume, size, out);
}
void NiKeySearch::InterpolateCached(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                    std::uint32_t& resume, std::uint8_t size, std::uint8_t& out) {
  Cached(KEY_BOOL, time, keys, type, count, resume, size, out);
}

void NiKeySearch::InterpolateClamped(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                     std::uint8_t size, float& out) {
  Clamped(KEY_FLOAT, time, keys, type, count, size, out);
}
void NiKeySearch::InterpolateClamped(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                     std::uint8_t size, NiPoint3& out) {
  Clamped(KEY_POS, time, keys, type, count, size, out);
}
void NiKeySearch::InterpolateClamped(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                     std::uint8_t size, NiQuaternion& out) {
  Clamped(KEY_ROT, time, keys, type, count, size, out);
}
void NiKeySearch::InterpolateClamped(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                     std::uint8_t size, NiColorA& out) {
  Clamped(KEY_COLOR, time, keys, type, count, size, out);
}
void NiKeySearch::InterpolateClamped(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                     std::uint8_t size, std::uint8_t& out) {
  Clamped(KEY_BOOL, time, keys, type, count, size, out);
}

void NiKeySearch::SegmentAt(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                            std::uint32_t& resume, std::uint8_t size, float& start, float& end,
                            float* terms) {
  Segment<float, float>(KEY_FLOAT, time, keys, type, count, resume, size, start, end, terms, &Same<float>,
                        false);
}
void NiKeySearch::SegmentAt(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                            std::uint32_t& resume, std::uint8_t size, float& start, float& end,
                            NiPoint3* terms) {
  Segment<NiPoint3, NiPoint3>(KEY_POS, time, keys, type, count, resume, size, start, end, terms,
                              &Same<NiPoint3>, false);
}
void NiKeySearch::SegmentAt(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                            std::uint32_t& resume, std::uint8_t size, float& start, float& end,
                            NiQuaternion* terms) {
  Segment<NiQuaternion, NiQuaternion>(KEY_ROT, time, keys, type, count, resume, size, start, end, terms,
                                      &Same<NiQuaternion>, true);
}
void NiKeySearch::SegmentAt(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                            std::uint32_t& resume, std::uint8_t size, float& start, float& end,
                            NiColorA* terms) {
  Segment<NiColorA, NiColorA>(KEY_COLOR, time, keys, type, count, resume, size, start, end, terms,
                              &Same<NiColorA>, false);
}
void NiKeySearch::SegmentAtBool(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                std::uint32_t& resume, std::uint8_t size, float& start, float& end,
                                float* terms) {
  Segment<float, std::uint8_t>(KEY_BOOL, time, keys, type, count, resume, size, start, end, terms,
                               &BoolToFloat, false);
}

void NiKeySearch::InterpolateRotation(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                      std::uint32_t& resume, std::uint8_t size, NiQuaternion& out) {
  if (count < 2) {
    if (type == INTERP_EULER) {
      out = InterpolateEuler(time, static_cast<const NiKeyRotEuler*>(keys));
    } else {
      out = count == 1 ? ValueAt<NiQuaternion>(keys) : NiKeyOps::ms_kDefaultRot;
    }
    return;
  }
  std::uint32_t r = resume < count ? resume : 0;
  if (time < NiKeyAt(keys, r, size)->m_fTime) r = 0;
  while (r < count - 1 && time > NiKeyAt(keys, r + 1, size)->m_fTime) ++r;
  resume = r;
  if (r == count - 1) {
    out = ValueAt<NiQuaternion>(NiKeyAt(keys, r, size));
    return;
  }
  const NiKey* k0 = NiKeyAt(keys, r, size);
  const NiKey* k1 = NiKeyAt(keys, r + 1, size);
  const float span = k1->m_fTime - k0->m_fTime;
  if (span == 0.0f) {
    out = ValueAt<NiQuaternion>(k1);
    return;
  }
  const float u = (time - k0->m_fTime) / span;
  switch (size == NiKeyOps::KeySize(KEY_ROT, type) ? type : INTERP_NONE) {
    case INTERP_LINEAR:
      NiKeyInterpolate::Value(u, *static_cast<const NiKeyRotLinear*>(k0),
                              *static_cast<const NiKeyRotLinear*>(k1), out);
      return;
    case INTERP_BEZIER:
      NiKeyInterpolate::Value(u, *static_cast<const NiKeyRotBezier*>(k0),
                              *static_cast<const NiKeyRotBezier*>(k1), out);
      return;
    case INTERP_TCB:
      NiKeyInterpolate::Value(u, *static_cast<const NiKeyRotTCB*>(k0), *static_cast<const NiKeyRotTCB*>(k1),
                              out);
      return;
    default:
      NiKeyOps::ms_apfnInterpolate[NiKeyOps::Index(KEY_ROT, type)](u, k0, k1, &out);
      return;
  }
}

NiQuaternion NiKeySearch::EulerToQuaternion(float x, float y, float z) {
  const float cx = std::cos(x * 0.5f), sx = std::sin(x * 0.5f);
  const float cy = std::cos(y * 0.5f), sy = std::sin(y * 0.5f);
  const float cz = std::cos(z * 0.5f), sz = std::sin(z * 0.5f);
  return {cz * cy * cx + sz * sy * sx, cz * cy * sx - sz * sy * cx, cx * cz * sy + sx * cy * sz,
          cx * cy * sz - sx * cz * sy};
}

NiQuaternion NiKeySearch::InterpolateEuler(float time, const NiKeyRotEuler* key) {
  float angles[3] = {0.0f, 0.0f, 0.0f};
  if (key != nullptr) {
    for (int a = 0; a < 3; ++a) {
      auto& axis = const_cast<NiEulerAxis&>(key->m_akAxis[a]);
      if (axis.m_uiNumKeys == 0 || axis.m_pkKeys == nullptr) continue;
      // Curves of two keys or more take the kind's own search at once.
      if (axis.m_uiNumKeys >= 2 && CachedByKind(time, axis.m_pkKeys, axis.m_eType, axis.m_uiNumKeys,
                                                axis.m_uiLastIndex, axis.m_ucKeySize, angles[a]))
        continue;
      Cached(KEY_FLOAT, time, axis.m_pkKeys, axis.m_eType, axis.m_uiNumKeys, axis.m_uiLastIndex,
             axis.m_ucKeySize, angles[a]);
    }
  }
  return EulerToQuaternion(angles[0], angles[1], angles[2]);
}

void NiKeySearch::SplitBezierTangents(float previousValue, float previousTime, float& previousOut,
                                      float nextValue, float nextTime, float& nextIn, float newTime, float,
                                      float& newIn, float& newOut) {
  const float span = nextTime - previousTime;
  if (span == 0.0f) {
    newIn = newOut = 0.0f;
    return;
  }
  const float u = (newTime - previousTime) / span;
  const float delta = nextValue - previousValue;
  const float h = (previousOut + u * (3.0f * u * (previousOut - 2.0f * delta + nextIn) +
                                      2.0f * (3.0f * delta - 2.0f * previousOut - nextIn))) /
                  span;
  newIn = h * (newTime - previousTime);
  newOut = h * (nextTime - newTime);
  previousOut = previousOut * (newTime - previousTime) / span;
  nextIn = nextIn * (nextTime - newTime) / span;
}

void NiKeySearch::CoordinateFrame(float u, const NiKey* key0, const NiKey* key1, NiKeyType type,
                                  NiPoint3& tangent, NiPoint3& normal, NiPoint3& binormal, float& curvature) {
  const std::uint32_t index = NiKeyOps::Index(KEY_POS, type);
  NiPoint3 d1(0, 0, 0), d2(0, 0, 0);
  if (NiKeyOps::ms_apfnInterpolateD1[index] != nullptr)
    NiKeyOps::ms_apfnInterpolateD1[index](u, key0, key1, &d1);
  if (NiKeyOps::ms_apfnInterpolateD2[index] != nullptr)
    NiKeyOps::ms_apfnInterpolateD2[index](u, key0, key1, &d2);
  const float len2 = d1.x * d1.x + d1.y * d1.y + d1.z * d1.z;
  const float len = std::sqrt(len2);
  tangent = len > 0.0f ? d1 / len : NiPoint3(0, 0, 0);
  const NiPoint3 c(d1.y * d2.z - d1.z * d2.y, d1.z * d2.x - d1.x * d2.z, d1.x * d2.y - d1.y * d2.x);
  curvature = len2 > 0.0f ? std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) / len2 : 0.0f;
  if (std::fabs(curvature) > 1e-6f) {
    const float dot = d1.x * d2.x + d1.y * d2.y + d1.z * d2.z;
    normal = d2 * len2 - d1 * dot;
  } else {
    curvature = 0.0f;
    if (std::fabs(tangent.x) > 1e-6f || std::fabs(tangent.y) > 1e-6f) {
      normal = NiPoint3(tangent.y, -tangent.x, 0.0f);
    } else {
      normal = NiPoint3(0.0f, -tangent.z, tangent.y);
    }
  }
  const float nlen = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
  if (nlen > 0.0f) normal = normal / nlen;
  binormal =
      NiPoint3(tangent.y * normal.z - tangent.z * normal.y, tangent.z * normal.x - tangent.x * normal.z,
               tangent.x * normal.y - tangent.y * normal.x);
}
