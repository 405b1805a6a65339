#include <gtest/gtest.h>

#include <cmath>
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
