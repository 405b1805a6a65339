#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/animation/NiKeyOps.h"
#include "engine/animation/NiKeySearch.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiMemoryStream.h"

namespace {

template <typename K>
NiKey* MakeFloatKeys(NiKeyType type, const std::vector<std::pair<float, float>>& values) {
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_FLOAT, type)](values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    static_cast<K*>(keys)[i].m_fTime = values[i].first;
    static_cast<K*>(keys)[i].m_fValue = values[i].second;
  }
  return keys;
}

TEST(KeyTables, TwentyOneKindsWithTheirSizesAndASecondRegistrationWritesNothing) {
  const std::vector<std::pair<int, int>> sizes = {
      {0, 8},   {1, 8},   {2, 16},  {3, 28},  {5, 8},   {6, 16},  {7, 16},  {8, 64},  {9, 76}, {11, 16},
      {12, 20}, {13, 20}, {14, 36}, {15, 64}, {17, 20}, {18, 20}, {19, 20}, {23, 20}, {30, 8}, {35, 8}};
  for (auto [index, size] : sizes) EXPECT_EQ(NiKeyOps::ms_aucKeySize[index], size) << index;
  EXPECT_EQ(NiKeyOps::ms_aucKeySize[16], sizeof(NiKeyRotEuler));
  int kinds = 0;
  for (std::uint32_t i = 0; i < NiKeyOps::kTableSize; ++i) kinds += NiKeyOps::ms_aucKeySize[i] != 0 ? 1 : 0;
  EXPECT_EQ(kinds, 21);
  EXPECT_EQ(NiKeyOps::ms_aucKeySize[4], 0);
  EXPECT_EQ(NiKeyOps::ms_apfnInterpolate[4 * 6 + 1], nullptr);  // no text kind
  const auto before = NiKeyOps::ms_apfnInterpolate[1];
  EXPECT_EQ(NiKeyOps::RegisterKind(KEY_FLOAT, INTERP_LINEAR), 0);
  EXPECT_EQ(NiKeyOps::ms_apfnInterpolate[1], before);
  // Colour kinds have no derived fields; position kinds have derivatives.
  EXPECT_EQ(NiKeyOps::ms_apfnComputeDerived[19], nullptr);
  EXPECT_NE(NiKeyOps::ms_apfnInterpolateD1[8], nullptr);
  EXPECT_EQ(NiKeyOps::ms_apfnInterpolateD1[1], nullptr);
}

TEST(KeySearch, LinearAndStepFloatKeys) {
  NiKey* linear = MakeFloatKeys<NiKeyFloatLinear>(INTERP_LINEAR, {{0.0f, 0.0f}, {1.0f, 10.0f}});
  std::uint32_t resume = 0;
  float value = 0.0f;
  NiKeySearch::InterpolateCached(0.5f, linear, INTERP_LINEAR, 2, resume, 8, value);
  EXPECT_FLOAT_EQ(value, 5.0f);
  NiKeySearch::InterpolateCached(1.0f, linear, INTERP_LINEAR, 2, resume, 8, value);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(resume, 0u);
  NiKeySearch::InterpolateCached(-1.0f, linear, INTERP_LINEAR, 2, resume, 8, value);
  EXPECT_FLOAT_EQ(value, -10.0f);
  NiKeySearch::InterpolateClamped(-1.0f, linear, INTERP_LINEAR, 2, 8, value);
  EXPECT_FLOAT_EQ(value, 0.0f);
  NiKeySearch::InterpolateClamped(7.0f, linear, INTERP_LINEAR, 2, 8, value);
  EXPECT_FLOAT_EQ(value, 10.0f);
  NiKeySearch::InterpolateClamped(7.0f, nullptr, INTERP_LINEAR, 0, 8, value);
  EXPECT_FLOAT_EQ(value, 0.0f);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_LINEAR, linear);

  NiKey* step = MakeFloatKeys<NiKeyFloatStep>(INTERP_STEP, {{0.0f, 1.0f}, {1.0f, 2.0f}});
  resume = 0;
  NiKeySearch::InterpolateCached(0.999f, step, INTERP_STEP, 2, resume, 8, value);
  EXPECT_FLOAT_EQ(value, 1.0f);
  NiKeySearch::InterpolateCached(1.0f, step, INTERP_STEP, 2, resume, 8, value);
  EXPECT_FLOAT_EQ(value, 2.0f);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_STEP, step);
}

TEST(KeySearch, ForwardPlayThenJumpBackAndPastTheEnd) {
  std::vector<std::pair<float, float>> values;
  for (int i = 0; i < 11; ++i) values.emplace_back(static_cast<float>(i), static_cast<float>(i * i));
  NiKey* keys = MakeFloatKeys<NiKeyFloatLinear>(INTERP_LINEAR, values);
  std::uint32_t resume = 0;
  float value = 0.0f;
  for (float t = 0.0f; t <= 10.0f; t += 0.25f) {
    NiKeySearch::InterpolateCached(t, keys, INTERP_LINEAR, 11, resume, 8, value);
    const float lo = std::floor(t);
    const float hi = lo + 1.0f;
    const float expected = t == 10.0f ? 100.0f : lo * lo + (t - lo) * (hi * hi - lo * lo);
    EXPECT_NEAR(value, expected, 1e-4f) << t;
  }
  NiKeySearch::InterpolateCached(2.5f, keys, INTERP_LINEAR, 11, resume, 8, value);
  EXPECT_FLOAT_EQ(value, 6.5f);
  NiKeySearch::InterpolateCached(50.0f, keys, INTERP_LINEAR, 11, resume, 8, value);
  EXPECT_FLOAT_EQ(value, 100.0f);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_LINEAR, keys);
}

TEST(KeySearch, EqualTimesStepToTheLaterKeyWithoutInfOrNaN) {
  NiKey* keys = MakeFloatKeys<NiKeyFloatLinear>(INTERP_LINEAR,
                                                {{0.0f, 0.0f}, {1.0f, 4.0f}, {1.0f, 8.0f}, {2.0f, 9.0f}});
  for (float t : {0.0f, 0.5f, 1.0f, 1.5f, 3.0f}) {
    std::uint32_t resume = 0;
    float value = 0.0f;
    NiKeySearch::InterpolateCached(t, keys, INTERP_LINEAR, 4, resume, 8, value);
    EXPECT_TRUE(std::isfinite(value)) << t;
    float start = 0.0f, end = 0.0f, terms[4] = {};
    resume = 0;
    NiKeySearch::SegmentAt(t, keys, INTERP_LINEAR, 4, resume, 8, start, end, terms);
    for (float term : terms) EXPECT_TRUE(std::isfinite(term)) << t;
  }
  NiKey* pair = MakeFloatKeys<NiKeyFloatLinear>(INTERP_LINEAR, {{1.0f, 3.0f}, {1.0f, 7.0f}});
  std::uint32_t resume = 0;
  float value = 0.0f;
  NiKeySearch::InterpolateCached(0.0f, pair, INTERP_LINEAR, 2, resume, 8, value);
  EXPECT_FLOAT_EQ(value, 7.0f);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_LINEAR, pair);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_LINEAR, keys);
}

// The search as plainly as it can be written: a one-key-at-a-time walk from
// the resume index, then the kind's entry of the operation table.
template <typename V>
void ReferenceCached(std::uint32_t content, float time, const NiKey* keys, NiKeyType type,
                     std::uint32_t count, std::uint32_t& resume, std::uint8_t size, V& out) {
  auto value = [&](std::uint32_t i) {
    V v;
    std::memcpy(&v, reinterpret_cast<const char*>(NiKeyAt(keys, i, size)) + sizeof(float), sizeof(V));
    return v;
  };
  if (count == 1) {
    out = value(0);
    return;
  }
  std::uint32_t r = resume < count ? resume : 0;
  if (NiKeyAt(keys, r, size)->m_fTime > time) r = 0;
  std::uint32_t n = r + 1;
  while (n < count && time > NiKeyAt(keys, n, size)->m_fTime) ++n;
  if (n == count) {
    resume = count - 1;
    out = value(count - 1);
    return;
  }
  resume = n - 1;
  const NiKey* k0 = NiKeyAt(keys, n - 1, size);
  const NiKey* k1 = NiKeyAt(keys, n, size);
  if (k1->m_fTime == k0->m_fTime) {
    out = value(n);
    return;
  }
  NiKeyOps::ms_apfnInterpolate[NiKeyOps::Index(content, type)](
      (time - k0->m_fTime) / (k1->m_fTime - k0->m_fTime), k0, k1, &out);
}

// The rotation search of the interpolators, written plainly.
void ReferenceRotation(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                       std::uint32_t& resume, std::uint8_t size, NiQuaternion& out) {
  std::uint32_t r = resume < count ? resume : 0;
  if (time < NiKeyAt(keys, r, size)->m_fTime) r = 0;
  while (r < count - 1 && time > NiKeyAt(keys, r + 1, size)->m_fTime) ++r;
  resume = r;
  const NiKey* k0 = NiKeyAt(keys, r, size);
  if (r == count - 1) {
    out = static_cast<const NiKeyRot*>(k0)->m_kValue;
    return;
  }
  const NiKey* k1 = NiKeyAt(keys, r + 1, size);
  if (k1->m_fTime == k0->m_fTime) {
    out = static_cast<const NiKeyRot*>(k1)->m_kValue;
    return;
  }
  NiKeyOps::ms_apfnInterpolate[NiKeyOps::Index(KEY_ROT, type)](
      (time - k0->m_fTime) / (k1->m_fTime - k0->m_fTime), k0, k1, &out);
}

// Far outside the keys the rotation cubics run off to infinity; both sides
// must then give the same infinity.
void ExpectClose(float a, float b) {
  if (std::isinf(b)) {
    EXPECT_EQ(a, b);
  } else {
    EXPECT_NEAR(a, b, 1e-6f * std::max(1.0f, std::fabs(b)));
  }
}
void ExpectClose(const NiPoint3& a, const NiPoint3& b) {
  ExpectClose(a.x, b.x);
  ExpectClose(a.y, b.y);
  ExpectClose(a.z, b.z);
}
void ExpectClose(const NiQuaternion& a, const NiQuaternion& b) {
  ExpectClose(a.m_fW, b.m_fW);
  ExpectClose(a.m_fX, b.m_fX);
  ExpectClose(a.m_fY, b.m_fY);
  ExpectClose(a.m_fZ, b.m_fZ);
}
void ExpectClose(const NiColorA& a, const NiColorA& b) {
  ExpectClose(a.r, b.r);
  ExpectClose(a.g, b.g);
  ExpectClose(a.b, b.b);
  ExpectClose(a.a, b.a);
}
void ExpectClose(std::uint8_t a, std::uint8_t b) { EXPECT_EQ(a, b); }

// A curve of every stored kind with uneven spacing, two keys at one time and
// tangents or tension where the kind has them; derived fields computed.
NiKey* MakeCurve(std::uint32_t content, NiKeyType type, std::uint32_t count) {
  static constexpr float kTimes[] = {0.0f, 0.5f, 1.25f, 1.25f, 2.0f, 3.5f, 4.0f, 6.0f, 7.0f};
  const std::uint8_t size = NiKeyOps::KeySize(content, type);
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(content, type)](count);
  for (std::uint32_t i = 0; i < count; ++i) {
    NiKey* key = NiKeyAt(keys, i, size);
    key->m_fTime = kTimes[i];
    auto* f = reinterpret_cast<float*>(reinterpret_cast<char*>(key) + sizeof(float));
    const float x = static_cast<float>((i * 5 + 3) % 7) - 2.5f;
    switch (content) {
      case KEY_FLOAT:
        f[0] = x;
        if (type == INTERP_BEZIER) f[1] = f[2] = 0.5f * x;               // in, out
        if (type == INTERP_TCB) f[1] = 0.2f, f[2] = -0.3f, f[3] = 0.1f;  // tension, continuity, bias
        break;
      case KEY_POS:
        f[0] = x, f[1] = -2.0f * x, f[2] = 0.25f * x;
        if (type == INTERP_BEZIER)
          for (int c = 3; c < 9; ++c) f[c] = 0.1f * static_cast<float>(c) * x;
        if (type == INTERP_TCB) f[3] = 0.2f, f[4] = -0.3f, f[5] = 0.1f;
        break;
      case KEY_ROT: {
        NiQuaternion q;
        q.FromAngleAxis(0.7f * x, NiPoint3(0.6f, 0.0f, 0.8f));
        std::memcpy(f, &q, sizeof(q));
        if (type == INTERP_TCB) f[4] = 0.2f, f[5] = -0.3f, f[6] = 0.1f;
        break;
      }
      case KEY_COLOR:
        f[0] = x, f[1] = 0.5f * x, f[2] = -x, f[3] = 1.0f;
        break;
      default:
        *reinterpret_cast<std::uint8_t*>(f) = static_cast<std::uint8_t>(i & 1);
        break;
    }
  }
  if (NiKeyOps::ms_apfnComputeDerived[NiKeyOps::Index(content, type)] != nullptr)
    NiKeyOps::ms_apfnComputeDerived[NiKeyOps::Index(content, type)](keys, count, size);
  return keys;
}

// Forward play in small steps, every key time exactly, jumps back and
// forth, times before and after the keys, and a resume index out of range.
std::vector<float> SearchTimes() {
  std::vector<float> times;
  for (int i = 0; i <= 180; ++i) times.push_back(-1.0f + 0.05f * static_cast<float>(i));
  for (float t : {0.0f, 0.5f, 1.25f, 2.0f, 3.5f, 4.0f, 6.0f, 7.0f, 7.5f}) times.push_back(t);
  std::uint32_t seed = 12345;
  for (int i = 0; i < 200; ++i) {
    seed = seed * 1664525u + 1013904223u;
    times.push_back(-1.0f + 9.0f * static_cast<float>(seed >> 8) / 16777216.0f);
  }
  return times;
}

template <typename V>
void CheckSearch(std::uint32_t content, NiKeyType type) {
  const std::uint8_t size = NiKeyOps::KeySize(content, type);
  for (const std::uint32_t count : {1u, 2u, 5u, 9u}) {
    NiKey* keys = MakeCurve(content, type, count);
    std::uint32_t resume = 0xFFFFFFFFu, expectedResume = 0xFFFFFFFFu;
    for (const float t : SearchTimes()) {
      SCOPED_TRACE(testing::Message()
                   << "content " << content << " type " << type << " count " << count << " t " << t);
      V value{}, expected{};
      NiKeySearch::InterpolateCached(t, keys, type, count, resume, size, value);
      ReferenceCached(content, t, keys, type, count, expectedResume, size, expected);
      ExpectClose(value, expected);
      if (count > 1) {
        EXPECT_EQ(resume, expectedResume);
      }
    }
    if constexpr (std::is_same_v<V, NiQuaternion>) {
      if (count > 1) {
        std::uint32_t rotationResume = 0, expectedRotationResume = 0;
        for (const float t : SearchTimes()) {
          SCOPED_TRACE(testing::Message()
                       << "rotation search type " << type << " count " << count << " t " << t);
          NiQuaternion value, expected;
          NiKeySearch::InterpolateRotation(t, keys, type, count, rotationResume, size, value);
          ReferenceRotation(t, keys, type, count, expectedRotationResume, size, expected);
          ExpectClose(value, expected);
          EXPECT_EQ(rotationResume, expectedRotationResume);
        }
      }
    }
    NiKeyOps::FreeArray(content, type, keys, count);
  }
}

TEST(KeySearch, EveryStoredKindMatchesThePlainSearchThroughTheTables) {
  for (NiKeyType type : {INTERP_LINEAR, INTERP_BEZIER, INTERP_TCB, INTERP_STEP}) {
    CheckSearch<float>(KEY_FLOAT, type);
    CheckSearch<NiPoint3>(KEY_POS, type);
    CheckSearch<NiQuaternion>(KEY_ROT, type);
  }
  for (NiKeyType type : {INTERP_LINEAR, INTERP_STEP}) CheckSearch<NiColorA>(KEY_COLOR, type);
  CheckSearch<std::uint8_t>(KEY_BOOL, INTERP_STEP);
}

TEST(KeySearch, SegmentAtAKeyTimeDependsOnTheType) {
  const std::vector<std::pair<float, float>> values = {{0.0f, 1.0f}, {1.0f, 2.0f}, {2.0f, 3.0f}};
  NiKey* linear = MakeFloatKeys<NiKeyFloatLinear>(INTERP_LINEAR, values);
  NiKey* step = MakeFloatKeys<NiKeyFloatStep>(INTERP_STEP, values);
  float start = 0.0f, end = 0.0f, terms[4] = {};
  std::uint32_t resume = 0;
  NiKeySearch::SegmentAt(1.0f, linear, INTERP_LINEAR, 3, resume, 8, start, end, terms);
  EXPECT_EQ(start, 0.0f);
  EXPECT_EQ(end, 1.0f);
  EXPECT_EQ(terms[0], 1.0f);
  EXPECT_EQ(terms[1], 1.0f);
  resume = 0;
  NiKeySearch::SegmentAt(1.0f, step, INTERP_STEP, 3, resume, 8, start, end, terms);
  EXPECT_EQ(start, 1.0f);
  EXPECT_EQ(end, 2.0f);
  EXPECT_EQ(terms[0], 2.0f);
  resume = 0;
  NiKeySearch::SegmentAt(5.0f, step, INTERP_STEP, 3, resume, 8, start, end, terms);
  EXPECT_EQ(start, 2.0f);
  EXPECT_EQ(end, 2.0f);
  EXPECT_EQ(terms[0], 3.0f);
  EXPECT_EQ(resume, 2u);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_LINEAR, linear);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_STEP, step);
}

TEST(KeySearch, OppositeQuaternionsAreAligned) {
  const std::uint32_t index = NiKeyOps::Index(KEY_ROT, INTERP_LINEAR);
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[index](2);
  auto* rot = static_cast<NiKeyRotLinear*>(keys);
  const float h = std::sqrt(0.5f);
  rot[0].m_fTime = 0.0f;
  rot[0].m_kValue = NiQuaternion(h, h, 0.0f, 0.0f);
  rot[1].m_fTime = 1.0f;
  rot[1].m_kValue = NiQuaternion(-h, -h, 0.0f, 0.0f);
  NiKeyOps::ms_apfnComputeDerived[index](keys, 2, sizeof(NiKeyRotLinear));
  EXPECT_EQ(rot[1].m_kValue, rot[0].m_kValue);
  std::uint32_t resume = 0;
  NiQuaternion mid;
  NiKeySearch::InterpolateCached(0.5f, keys, INTERP_LINEAR, 2, resume, sizeof(NiKeyRotLinear), mid);
  EXPECT_NEAR(mid.m_fW, h, 1e-3f);  // the fast slerp normalises approximately
  EXPECT_NEAR(mid.m_fX, h, 1e-3f);
  NiKeyOps::FreeArray(KEY_ROT, INTERP_LINEAR, keys);
}

TEST(KeyInsert, ExistingTimeFailsAndNewTimesKeepOrder) {
  NiKey* keys = MakeFloatKeys<NiKeyFloatLinear>(INTERP_LINEAR, {{0.0f, 0.0f}, {1.0f, 10.0f}});
  std::uint32_t count = 2;
  const auto insert = NiKeyOps::ms_apfnInsertKey[NiKeyOps::Index(KEY_FLOAT, INTERP_LINEAR)];
  NiKey* before = keys;
  EXPECT_FALSE(insert(1.0f, keys, count));
  EXPECT_EQ(keys, before);
  EXPECT_EQ(count, 2u);
  EXPECT_TRUE(insert(0.25f, keys, count));
  ASSERT_EQ(count, 3u);
  auto* k = static_cast<NiKeyFloatLinear*>(keys);
  EXPECT_EQ(k[1].m_fTime, 0.25f);
  EXPECT_FLOAT_EQ(k[1].m_fValue, 2.5f);
  EXPECT_EQ(k[2].m_fTime, 1.0f);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_LINEAR, keys);

  // An empty Bezier curve gets one key with value 0 and zero tangents.
  NiKey* bezier = nullptr;
  std::uint32_t bezierCount = 0;
  EXPECT_TRUE(
      NiKeyOps::ms_apfnInsertKey[NiKeyOps::Index(KEY_FLOAT, INTERP_BEZIER)](2.0f, bezier, bezierCount));
  ASSERT_EQ(bezierCount, 1u);
  const auto* b = static_cast<NiKeyFloatBezier*>(bezier);
  EXPECT_EQ(b->m_fTime, 2.0f);
  EXPECT_EQ(b->m_fValue, 0.0f);
  EXPECT_EQ(b->m_fInTan, 0.0f);
  EXPECT_EQ(b->m_fOutTan, 0.0f);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_BEZIER, bezier);
}

TEST(KeyInsert, BezierSplitKeepsTheCurve) {
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_FLOAT, INTERP_BEZIER)](2);
  auto* k = static_cast<NiKeyFloatBezier*>(keys);
  k[0] = {};
  k[0].m_fTime = 0.0f;
  k[0].m_fValue = 0.0f;
  k[0].m_fOutTan = 3.0f;
  k[1].m_fTime = 2.0f;
  k[1].m_fValue = 1.0f;
  k[1].m_fInTan = -1.0f;
  std::vector<float> samples;
  std::uint32_t resume = 0;
  for (float t = 0.0f; t <= 2.0f; t += 0.125f) {
    float v = 0.0f;
    NiKeySearch::InterpolateCached(t, keys, INTERP_BEZIER, 2, resume, 16, v);
    samples.push_back(v);
  }
  std::uint32_t count = 2;
  ASSERT_TRUE(NiKeyOps::ms_apfnInsertKey[NiKeyOps::Index(KEY_FLOAT, INTERP_BEZIER)](0.5f, keys, count));
  resume = 0;
  std::size_t i = 0;
  for (float t = 0.0f; t <= 2.0f; t += 0.125f, ++i) {
    float v = 0.0f;
    NiKeySearch::InterpolateCached(t, keys, INTERP_BEZIER, 3, resume, 16, v);
    EXPECT_NEAR(v, samples[i], 1e-4f) << t;
  }
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_BEZIER, keys);
}

TEST(KeyRanges, CopyAndRangeEnds) {
  NiKey* keys = MakeFloatKeys<NiKeyFloatLinear>(INTERP_LINEAR,
                                                {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}});
  NiKey* copy = nullptr;
  std::uint32_t copyCount = 0;
  NiKeyOps::CopyKeysInRange(KEY_FLOAT, INTERP_LINEAR, keys, 4, 1.0f, 2.0f, copy, copyCount);
  ASSERT_EQ(copyCount, 2u);
  EXPECT_EQ(copy->m_fTime, 0.0f);
  EXPECT_EQ(static_cast<NiKeyFloatLinear*>(copy)[1].m_fValue, 2.0f);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_LINEAR, copy);
  NiKeyOps::CopyKeysInRange(KEY_FLOAT, INTERP_LINEAR, keys, 4, 5.0f, 6.0f, copy, copyCount);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(copyCount, 0u);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_LINEAR, keys);

  NiKey* empty = nullptr;
  std::uint32_t count = 0;
  NiKeyOps::InsertRangeEnds(KEY_FLOAT, INTERP_LINEAR, empty, count, 1.0f, 4.0f);
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(empty->m_fTime, 1.0f);
  EXPECT_EQ(NiKeyAt(empty, 1, 8)->m_fTime, 4.0f);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_LINEAR, empty);
  NiKey* one = MakeFloatKeys<NiKeyFloatLinear>(INTERP_LINEAR, {{1.0f, 5.0f}});
  count = 1;
  NiKeyOps::InsertRangeEnds(KEY_FLOAT, INTERP_LINEAR, one, count, 1.0f, 4.0f);
  EXPECT_EQ(count, 1u);
  NiKeyOps::FreeArray(KEY_FLOAT, INTERP_LINEAR, one);
}

TEST(KeyEuler, AxisWithoutKeysUsesZeroAndRangeCopyYieldsOneKey) {
  const std::uint32_t index = NiKeyOps::Index(KEY_ROT, INTERP_EULER);
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[index](1);
  NiKey* x = MakeFloatKeys<NiKeyFloatLinear>(INTERP_LINEAR, {{0.0f, 0.0f}, {1.0f, 2.0f}});
  NiKey* z = MakeFloatKeys<NiKeyFloatLinear>(INTERP_LINEAR, {{0.0f, 0.0f}, {1.0f, 1.0f}});
  auto* euler = static_cast<NiKeyRotEuler*>(keys);
  NiKeyOps::SetEulerAxes(euler, x, 2, INTERP_LINEAR, nullptr, 0, INTERP_NONE, z, 2, INTERP_LINEAR);
  std::uint32_t resume = 0;
  NiQuaternion q;
  NiKeySearch::InterpolateCached(0.5f, keys, INTERP_EULER, 1, resume, NiKeyOps::ms_aucKeySize[index], q);
  const NiQuaternion expected = NiKeySearch::EulerToQuaternion(1.0f, 0.0f, 0.5f);
  EXPECT_NEAR(q.m_fW, expected.m_fW, 1e-6f);
  EXPECT_NEAR(q.m_fX, expected.m_fX, 1e-6f);
  EXPECT_NEAR(q.m_fY, expected.m_fY, 1e-6f);
  EXPECT_NEAR(q.m_fZ, expected.m_fZ, 1e-6f);
  NiKey* copy = nullptr;
  std::uint32_t copyCount = 0;
  NiKeyOps::CopyKeysInRange(KEY_ROT, INTERP_EULER, keys, 1, 0.5f, 1.0f, copy, copyCount);
  ASSERT_EQ(copyCount, 1u);
  EXPECT_EQ(static_cast<NiKeyRotEuler*>(copy)->m_akAxis[0].m_uiNumKeys, 1u);
  EXPECT_EQ(static_cast<NiKeyRotEuler*>(copy)->m_akAxis[1].m_uiNumKeys, 0u);
  NiKeyOps::FreeArray(KEY_ROT, INTERP_EULER, copy);
  NiKeyOps::FreeArray(KEY_ROT, INTERP_EULER, keys);
}

TEST(KeyPath, StraightBezierPathHasNoCurvature) {
  const std::uint32_t index = NiKeyOps::Index(KEY_POS, INTERP_BEZIER);
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[index](2);
  auto* k = static_cast<NiKeyPosBezier*>(keys);
  k[0].m_fTime = 0.0f;
  k[0].m_kValue = NiPoint3(0, 0, 0);
  k[0].m_kOutTan = NiPoint3(1, 0, 0);
  k[0].m_kInTan = NiPoint3(1, 0, 0);
  k[1].m_fTime = 1.0f;
  k[1].m_kValue = NiPoint3(1, 0, 0);
  k[1].m_kInTan = NiPoint3(1, 0, 0);
  k[1].m_kOutTan = NiPoint3(1, 0, 0);
  NiKeyOps::ms_apfnComputeDerived[index](keys, 2, 64);
  NiPoint3 t, n, b;
  float curvature = 1.0f;
  NiKeySearch::CoordinateFrame(0.5f, &k[0], &k[1], INTERP_BEZIER, t, n, b, curvature);
  EXPECT_EQ(curvature, 0.0f);
  EXPECT_NEAR(n.y, -1.0f, 1e-6f);
  EXPECT_NEAR(b.z, -1.0f, 1e-6f);
  EXPECT_EQ(NiKeyOps::ms_apfnMaxCurvature[index](keys, 2), 0.0f);
  EXPECT_EQ(NiKeyOps::ms_apfnMaxCurvature[index](keys, 1), 0.0f);
  NiKeyOps::FreeArray(KEY_POS, INTERP_BEZIER, keys);
}
}  // namespace
