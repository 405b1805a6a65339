#include <gtest/gtest.h>

#include <cmath>

#include "InterpTestSupport.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiBoolTimelineInterpolator.h"
#include "engine/animation/NiColorInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiKeySearch.h"
#include "engine/animation/NiPathInterpolator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/animation/NiQuaternionInterpolator.h"
#include "engine/animation/NiTransformInterpolator.h"

using interptest::MakeKeys;

namespace {

// One Euler key whose X axis holds `angle` at two times and whose Z axis
// holds 0.5 once.
NiKey* ConstantEulerKey(float angle) {
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_ROT, INTERP_EULER)](1);
  NiKey* x = MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, angle}, {2.0f, angle}});
  NiKey* z = MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.5f, 0.5f}});
  NiKeyOps::SetEulerAxes(static_cast<NiKeyRotEuler*>(keys), x, 2, INTERP_LINEAR, nullptr, 0, INTERP_NONE, z,
                         1, INTERP_LINEAR);
  return keys;
}

void ExpectQuaternionNear(const NiQuaternion& a, const NiQuaternion& b) {
  EXPECT_NEAR(a.m_fW, b.m_fW, 1e-6f);
  EXPECT_NEAR(a.m_fX, b.m_fX, 1e-6f);
  EXPECT_NEAR(a.m_fY, b.m_fY, 1e-6f);
  EXPECT_NEAR(a.m_fZ, b.m_fZ, 1e-6f);
}

TEST(TransformInterpolator, RotationOnlyPoseLeavesOtherPartsInvalid) {
  NiQuatTransform pose;
  pose.m_kRotate = NiQuaternion(0, 1, 0, 0);
  NiPointer<NiTransformInterpolator> interpolator = new NiTransformInterpolator(pose);
  NiQuatTransform value;
  ASSERT_TRUE(interpolator->Update(0.5f, nullptr, value));
  EXPECT_TRUE(value.IsRotateValid());
  EXPECT_FALSE(value.IsTranslateValid());
  EXPECT_FALSE(value.IsScaleValid());
  EXPECT_TRUE(interpolator->GetChannelPosed(1));
  EXPECT_FALSE(interpolator->GetChannelPosed(0));

  NiPointer<NiTransformInterpolator> empty = new NiTransformInterpolator;
  EXPECT_FALSE(empty->Update(0.5f, nullptr, value));
}

TEST(TransformInterpolator, KeyChannelsAnswerByChannelNumber) {
  NiPointer<NiTransformData> data = new NiTransformData;
  data->ReplacePositionKeys(
      MakeKeys<NiPoint3>(KEY_POS, INTERP_LINEAR, {{0.5f, {0, 0, 0}}, {2.0f, {4, 0, 0}}}), 2, INTERP_LINEAR);
  data->ReplaceScaleKeys(MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 1.0f}, {1.5f, 2.0f}}), 2,
                         INTERP_LINEAR);
  NiQuatTransform pose;
  pose.m_kTranslate = NiPoint3(9, 9, 9);
  NiPointer<NiTransformInterpolator> interpolator = new NiTransformInterpolator(pose);
  interpolator->SetTransformData(data);
  const NiKeyContent contents[] = {KEY_POS, KEY_ROT, KEY_FLOAT, NUM_KEY_CONTENTS};
  for (std::uint16_t channel = 0; channel < 4; ++channel) {
    SCOPED_TRACE(channel);
    EXPECT_EQ(interpolator->GetKeyContent(channel), contents[channel]);
  }
  EXPECT_EQ(interpolator->GetKeyContent(3), 6u);
  EXPECT_EQ(interpolator->GetKeyCount(0), 2u);
  EXPECT_EQ(interpolator->GetKeyCount(1), 0u);
  EXPECT_EQ(interpolator->GetKeyCount(3), 0u);
  EXPECT_EQ(interpolator->GetKeyArray(3), nullptr);
  // Keys win over a valid pose.
  EXPECT_FALSE(interpolator->GetChannelPosed(0));

  float begin = 0.0f, end = 0.0f;
  interpolator->GetActiveTimeRange(begin, end);
  EXPECT_EQ(begin, 0.0f);
  EXPECT_EQ(end, 2.0f);

  NiQuatTransform value;
  ASSERT_TRUE(interpolator->Update(1.25f, nullptr, value));
  EXPECT_NEAR(value.m_kTranslate.x, 2.0f, 1e-6f);
  EXPECT_FALSE(value.IsRotateValid());
  // The same time again gives the cached result, also after the data changed.
  interpolator->SetTransformData(nullptr);
  NiQuatTransform again;
  ASSERT_TRUE(interpolator->Update(1.25f, nullptr, again));
  EXPECT_EQ(again, value);
}

TEST(TransformInterpolator, CollapseTurnsConstantChannelsIntoPoses) {
  NiPointer<NiTransformData> data = new NiTransformData;
  data->ReplaceRotationKeys(ConstantEulerKey(1.0f), 1, INTERP_EULER);
  NiPointer<NiTransformInterpolator> interpolator = new NiTransformInterpolator;
  interpolator->SetTransformData(data);
  interpolator->Collapse();
  EXPECT_EQ(interpolator->GetTransformData(), nullptr);
  EXPECT_EQ(data->GetNumRotKeys(), 0u);
  ExpectQuaternionNear(interpolator->GetPoseValue().m_kRotate,
                       NiKeySearch::EulerToQuaternion(1.0f, 0.0f, 0.5f));

  // A varying channel keeps its keys and the data stays.
  NiPointer<NiTransformData> moving = new NiTransformData;
  moving->ReplacePositionKeys(
      MakeKeys<NiPoint3>(KEY_POS, INTERP_LINEAR, {{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}}), 2, INTERP_LINEAR);
  moving->ReplaceScaleKeys(MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 3.0f}, {1.0f, 3.0f}}), 2,
                           INTERP_LINEAR);
  interpolator->SetTransformData(moving);
  interpolator->Collapse();
  EXPECT_EQ(interpolator->GetTransformData(), moving.Get());
  EXPECT_EQ(moving->GetNumPosKeys(), 2u);
  EXPECT_EQ(moving->GetNumScaleKeys(), 0u);
  EXPECT_EQ(interpolator->GetPoseValue().m_fScale, 3.0f);
  EXPECT_TRUE(interpolator->GetPoseValue().IsRotateValid());
}

TEST(TransformInterpolator, StoredFormAndSequenceCopies) {
  NiPointer<NiTransformData> data = new NiTransformData;
  data->ReplacePositionKeys(
      MakeKeys<NiPoint3>(KEY_POS, INTERP_LINEAR, {{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}, {2.0f, {2, 0, 0}}}),
      3, INTERP_LINEAR);
  NiQuatTransform pose;
  pose.m_fScale = 2.0f;
  NiPointer<NiTransformInterpolator> interpolator = new NiTransformInterpolator(pose);
  interpolator->SetTransformData(data);
  NiPointer<NiObject> loaded = interptest::RoundTrip(interpolator);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(interpolator));

  NiPointer<NiInterpolator> range = interpolator->GetSequenceInterpolator(1.0f, 2.0f);
  auto* copy = NiDynamicCast<NiTransformInterpolator>(range.Get());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetTransformData(), nullptr);
  EXPECT_NE(copy->GetTransformData(), data.Get());
  EXPECT_EQ(copy->GetKeyCount(0), 2u);
  EXPECT_EQ(data->GetNumPosKeys(), 3u);
}

TEST(SingleValueInterpolators, KeyContentsAndPosedChannels) {
  NiPointer<NiFloatInterpolator> f = new NiFloatInterpolator(2.5f);
  NiPointer<NiPoint3Interpolator> p = new NiPoint3Interpolator;
  NiPointer<NiQuaternionInterpolator> q = new NiQuaternionInterpolator;
  NiPointer<NiColorInterpolator> c = new NiColorInterpolator;
  EXPECT_EQ(f->GetKeyContent(0), KEY_FLOAT);
  EXPECT_EQ(p->GetKeyContent(0), KEY_POS);
  EXPECT_EQ(q->GetKeyContent(0), KEY_ROT);
  EXPECT_EQ(c->GetKeyContent(0), KEY_COLOR);

  float value = 0.0f;
  for (float t : {0.0f, 3.0f, -1.0f}) {
    ASSERT_TRUE(f->Update(t, nullptr, value));
    EXPECT_EQ(value, 2.5f);
  }
  EXPECT_TRUE(f->GetChannelPosed(0));
  NiPoint3 point;
  EXPECT_FALSE(p->Update(0.0f, nullptr, point));
  EXPECT_FALSE(p->GetChannelPosed(0));

  // Data without keys: not posed; collapsing drops it and the pose.
  f->SetData(new NiFloatData);
  EXPECT_FALSE(f->GetChannelPosed(0));
  f->Collapse();
  EXPECT_EQ(f->GetData(), nullptr);
  EXPECT_FALSE(f->Update(4.0f, nullptr, value));
}

TEST(SingleValueInterpolators, FloatKeysInterpolateAndConstantCurvesCollapse) {
  NiPointer<NiFloatInterpolator> f = new NiFloatInterpolator;
  f->SetKeys(MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 0.0f}, {2.0f, 4.0f}}), 2, INTERP_LINEAR);
  float value = 0.0f;
  ASSERT_TRUE(f->Update(0.5f, nullptr, value));
  EXPECT_FLOAT_EQ(value, 1.0f);
  std::uint32_t count = 0;
  NiKeyType type = INTERP_NONE;
  std::uint8_t stride = 0;
  EXPECT_NE(f->GetFloatKeys(count, type, stride), nullptr);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(type, INTERP_LINEAR);
  EXPECT_EQ(stride, sizeof(NiKeyFloat));

  NiPointer<NiColorInterpolator> c = new NiColorInterpolator;
  NiPointer<NiColorData> colors = new NiColorData;
  colors->ReplaceKeys(
      MakeKeys<NiColorA>(KEY_COLOR, INTERP_LINEAR, {{0.0f, {1, 0, 0, 1}}, {1.0f, {1, 0, 0, 1}}}), 2,
      INTERP_LINEAR);
  c->SetData(colors);
  c->Collapse();
  EXPECT_EQ(c->GetData(), nullptr);
  EXPECT_EQ(c->GetPoseValue(), NiColorA(1, 0, 0, 1));
  EXPECT_TRUE(c->GetChannelPosed(0));
}

TEST(SingleValueInterpolators, QuaternionEulerKeysCollapseToTheRotationAtZero) {
  NiPointer<NiRotData> data = new NiRotData;
  data->ReplaceKeys(ConstantEulerKey(0.25f), 1, INTERP_EULER);
  NiPointer<NiQuaternionInterpolator> q = new NiQuaternionInterpolator;
  q->SetData(data);
  float begin = 0.0f, end = 0.0f;
  q->GetActiveTimeRange(begin, end);
  EXPECT_EQ(begin, 0.0f);
  EXPECT_EQ(end, 2.0f);
  q->Collapse();
  EXPECT_EQ(q->GetData(), nullptr);
  ExpectQuaternionNear(q->GetPoseValue(), NiKeySearch::EulerToQuaternion(0.25f, 0.0f, 0.5f));
  NiPointer<NiObject> loaded = interptest::RoundTrip(q);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(q));
}

NiBoolData* ShortFalseKeys() {
  auto* data = new NiBoolData;
  data->ReplaceKeys(
      MakeKeys<std::uint8_t>(KEY_BOOL, INTERP_STEP, {{0.0f, 1}, {0.1f, 0}, {0.2f, 1}, {1.0f, 1}}), 4,
      INTERP_STEP);
  return data;
}

TEST(BoolInterpolators, TimelineReportsAShortChangeThePlainOneMisses) {
  NiPointer<NiBoolInterpolator> plain = new NiBoolInterpolator(ShortFalseKeys());
  NiPointer<NiBoolTimelineInterpolator> timeline = new NiBoolTimelineInterpolator(ShortFalseKeys());
  struct Step {
    float time;
    bool plain;
    bool timeline;
  };
  const Step steps[] = {{0.05f, true, true}, {0.25f, true, false}, {0.3f, true, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.time);
    bool value = false;
    ASSERT_TRUE(plain->Update(step.time, nullptr, value));
    EXPECT_EQ(value, step.plain);
    ASSERT_TRUE(timeline->Update(step.time, nullptr, value));
    EXPECT_EQ(value, step.timeline);
  }
  // The same time again returns the stored value.
  bool value = true;
  ASSERT_TRUE(timeline->Update(0.3f, nullptr, value));
  EXPECT_TRUE(value);
}

TEST(BoolInterpolators, TimelineSearchWrapsWhenPlayJumpsBack) {
  NiPointer<NiBoolData> data = ShortFalseKeys();
  // From key 2 back to key 0: keys 3 and then none before 0.
  EXPECT_FALSE(NiBoolTimelineInterpolator::PassedOpposite(data->GetAnim(), 4, data->GetKeySize(), 2, 0, 1));
  // From key 3 back to key 2: keys 0 and 1, and key 1 is false.
  EXPECT_TRUE(NiBoolTimelineInterpolator::PassedOpposite(data->GetAnim(), 4, data->GetKeySize(), 3, 2, 1));
  // Forward from 0 to 2 passes key 1.
  EXPECT_TRUE(NiBoolTimelineInterpolator::PassedOpposite(data->GetAnim(), 4, data->GetKeySize(), 0, 2, 1));
}

TEST(BoolInterpolators, ConstantCurveCollapsesAndNoValueAnswersFalse) {
  auto* constant = new NiBoolData;
  constant->ReplaceKeys(MakeKeys<std::uint8_t>(KEY_BOOL, INTERP_STEP, {{0.0f, 1}, {1.0f, 1}}), 2,
                        INTERP_STEP);
  NiPointer<NiBoolInterpolator> interpolator = new NiBoolInterpolator(constant);
  interpolator->Collapse();
  EXPECT_EQ(interpolator->GetBoolData(), nullptr);
  EXPECT_TRUE(interpolator->GetChannelPosed(0));
  EXPECT_EQ(interpolator->GetPoseValue(), 1);

  NiPointer<NiBoolInterpolator> empty = new NiBoolInterpolator;
  bool value = true;
  EXPECT_FALSE(empty->Update(0.0f, nullptr, value));
  EXPECT_FALSE(value);
  EXPECT_EQ(empty->GetKeyContent(0), KEY_BOOL);

  NiPointer<NiBoolTimelineInterpolator> timeline = new NiBoolTimelineInterpolator(ShortFalseKeys());
  NiPointer<NiObject> loaded = interptest::RoundTrip(timeline);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsExactKindOf(NiBoolTimelineInterpolator::ms_kTypeRecord));
  EXPECT_TRUE(loaded->IsEqualTo(timeline));
}

}  // namespace

namespace {

// A straight path along x: keys at percentages 0, 0.5 and 1 with the
// second segment three times as long as the first.
NiPosData* StraightPath() {
  auto* data = new NiPosData;
  data->ReplaceKeys(
      MakeKeys<NiPoint3>(KEY_POS, INTERP_LINEAR, {{0.0f, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1.0f, {4, 0, 0}}}),
      3, INTERP_LINEAR);
  return data;
}

NiFloatData* Percentages(std::initializer_list<std::pair<float, float>> keys) {
  auto* data = new NiFloatData;
  data->ReplaceKeys(MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, keys), static_cast<std::uint32_t>(keys.size()),
                    INTERP_LINEAR);
  return data;
}

TEST(PathInterpolator, ConstantVelocityWrapsPercentagesAndCoversEqualLengths) {
  NiPointer<NiPathInterpolator> path = new NiPathInterpolator;
  path->SetFlag(NiPathInterpolator::CONSTANT_VELOCITY, true);
  path->SetPathData(StraightPath());
  EXPECT_NEAR(path->GetTotalLength(), 4.0f, 1e-4f);
  struct Case {
    float percent;
    float x;
  };
  // A quarter of the length is x = 1; 1.25 and -0.75 wrap to a quarter.
  for (const Case& c : {Case{0.25f, 1.0f}, Case{1.25f, 1.0f}, Case{-0.75f, 1.0f}, Case{0.5f, 2.0f},
                        Case{0.0f, 0.0f}, Case{1.0f, 4.0f}}) {
    SCOPED_TRACE(c.percent);
    path->SetPercentData(Percentages({{0.0f, c.percent}, {1.0f, c.percent}}));
    NiQuatTransform value;
    ASSERT_TRUE(path->Update(c.percent + 10.0f, nullptr, value));
    EXPECT_NEAR(value.m_kTranslate.x, c.x, 1e-3f);
  }
}

TEST(PathInterpolator, WithoutConstantVelocityKeyTimesGovernAndEndsClamp) {
  NiPointer<NiPathInterpolator> path = new NiPathInterpolator;
  path->SetPathData(StraightPath());
  path->SetPercentData(Percentages({{0.0f, -0.5f}, {1.0f, 0.75f}, {2.0f, 1.5f}}));
  struct Case {
    float time;
    float x;
  };
  for (const Case& c : {Case{0.0f, 0.0f}, Case{0.4f, 0.0f}, Case{1.0f, 2.5f}, Case{2.0f, 4.0f}}) {
    SCOPED_TRACE(c.time);
    NiQuatTransform value;
    value.m_kRotate = NiQuaternion(0, 1, 0, 0);
    ASSERT_TRUE(path->Update(c.time, nullptr, value));
    EXPECT_NEAR(value.m_kTranslate.x, c.x, 1e-5f);
    // Without follow the caller's rotation stays.
    EXPECT_EQ(value.m_kRotate, NiQuaternion(0, 1, 0, 0));
  }
}

TEST(PathInterpolator, OneKeyPathHoldsTheObjectAtTheKey) {
  NiPointer<NiPosData> one = new NiPosData;
  one->ReplaceKeys(MakeKeys<NiPoint3>(KEY_POS, INTERP_LINEAR, {{0.0f, {3, 4, 5}}}), 1, INTERP_LINEAR);
  for (bool constant : {false, true}) {
    SCOPED_TRACE(constant);
    NiPointer<NiPathInterpolator> path = new NiPathInterpolator;
    path->SetFlag(NiPathInterpolator::CONSTANT_VELOCITY, constant);
    path->SetFlag(NiPathInterpolator::FOLLOW, true);
    path->SetPathData(one);
    path->SetPercentData(Percentages({{0.0f, 0.0f}, {1.0f, 1.0f}}));
    NiQuatTransform value;
    ASSERT_TRUE(path->Update(0.5f, nullptr, value));
    EXPECT_EQ(value.m_kTranslate, NiPoint3(3, 4, 5));
    EXPECT_EQ(value.m_kRotate, NiQuaternion::IDENTITY);
  }
  NiPointer<NiPathInterpolator> empty = new NiPathInterpolator;
  NiQuatTransform value;
  EXPECT_FALSE(empty->Update(0.5f, nullptr, value));
  EXPECT_EQ(empty->GetKeyContent(0), KEY_POS);
  EXPECT_EQ(empty->GetKeyContent(1), KEY_FLOAT);
  EXPECT_EQ(empty->GetKeyContent(2), NUM_KEY_CONTENTS);
}

TEST(PathInterpolator, CopiesOwnTheirDataAndRoundTrip) {
  NiPointer<NiPathInterpolator> path = new NiPathInterpolator;
  path->SetFlag(NiPathInterpolator::CONSTANT_VELOCITY, true);
  path->SetFlag(NiPathInterpolator::FOLLOW, true);
  path->SetPathData(StraightPath());
  path->SetPercentData(Percentages({{0.0f, 0.0f}, {1.0f, 1.0f}}));
  NiPointer<NiObject> clone = path->Clone();
  auto* copy = NiDynamicCast<NiPathInterpolator>(clone.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetPathData(), path->GetPathData());
  EXPECT_TRUE(copy->IsEqualTo(path));
  NiPointer<NiObject> loaded = interptest::RoundTrip(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(path));
  // Following a path along x turns the object's x axis along it.
  NiQuatTransform value;
  ASSERT_TRUE(path->Update(0.3f, nullptr, value));
  ASSERT_TRUE(value.IsRotateValid());
  EXPECT_NEAR(std::fabs(value.m_kRotate.m_fW), 1.0f, 1e-4f);
}

}  // namespace
