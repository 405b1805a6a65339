#include <gtest/gtest.h>

#include <cstring>

#include "InterpTestSupport.h"
#include "engine/animation/NiBoolEvaluator.h"
#include "engine/animation/NiBoolTimelineEvaluator.h"
#include "engine/animation/NiColorEvaluator.h"
#include "engine/animation/NiFloatEvaluator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiKeySearch.h"
#include "engine/animation/NiPathEvaluator.h"
#include "engine/animation/NiPoint3Evaluator.h"
#include "engine/animation/NiQuaternionEvaluator.h"
#include "engine/animation/NiTransformEvaluator.h"
#include "engine/animation/NiTransformInterpolator.h"

using interptest::MakeKeys;

namespace {

constexpr std::uint32_t kHandle = (7u << 16) | 4u;  // slot 7

// One channel record with room for its fill data and segment, set up the
// way the scratch pad does it.
struct ChannelRig {
  alignas(16) unsigned char m_aucFill[512] = {};
  alignas(16) unsigned char m_aucSegment[128] = {};
  NiEvaluatorSPData m_kRecord;
  std::uint32_t m_uiFillSize = 0;
  NiEvaluatorSPData::SegmentKind m_eKind = NiEvaluatorSPData::SPBNONE;

  bool Init(NiEvaluator& evaluator, std::uint32_t channel, bool force = true) {
    bool shared = false;
    NiBSplineBasisData* basis = nullptr;
    if (!evaluator.GetChannelScratchPadInfo(channel, force, nullptr, m_uiFillSize, shared, m_eKind, basis))
      return false;
    EXPECT_LE(m_uiFillSize, sizeof(m_aucFill));
    m_kRecord.m_pkEvaluator = &evaluator;
    m_kRecord.m_ucChannel = static_cast<std::uint8_t>(channel);
    m_kRecord.m_pvFillData = m_uiFillSize != 0 ? m_aucFill : nullptr;
    m_kRecord.m_pvSegment = m_aucSegment;
    return evaluator.InitChannelScratchPadData(channel, &m_kRecord, basis, true, nullptr, kHandle);
  }
  std::uint16_t OutputIndex() const {
    std::uint16_t index = 0;
    std::memcpy(&index, m_aucSegment + 2, sizeof(index));
    return index;
  }
};

NiTransformData* LinearTransformData() {
  auto* data = new NiTransformData;
  data->ReplacePositionKeys(
      MakeKeys<NiPoint3>(KEY_POS, INTERP_LINEAR, {{0.0f, {0, 0, 0}}, {1.0f, {2, 4, 0}}, {2.0f, {2, 0, 0}}}),
      3, INTERP_LINEAR);
  data->ReplaceRotationKeys(MakeKeys<NiQuaternion>(KEY_ROT, INTERP_LINEAR,
                                                   {{0.0f, NiQuaternion(1, 0, 0, 0)},
                                                    {2.0f, NiQuaternion(0.70710677f, 0, 0, 0.70710677f)}}),
                            2, INTERP_LINEAR);
  data->ReplaceScaleKeys(MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 1.0f}, {2.0f, 3.0f}}), 2,
                         INTERP_LINEAR);
  return data;
}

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

// An Euler key whose X axis turns from 0 to 1 over one second.
NiKey* TurningEulerKey() {
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_ROT, INTERP_EULER)](1);
  NiKey* x = MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 0.0f}, {1.0f, 1.0f}});
  NiKeyOps::SetEulerAxes(static_cast<NiKeyRotEuler*>(keys), x, 2, INTERP_LINEAR, nullptr, 0, INTERP_NONE,
                         nullptr, 0, INTERP_NONE);
  return keys;
}

void ExpectQuaternionNear(const NiQuaternion& a, const NiQuaternion& b) {
  EXPECT_NEAR(a.m_fW, b.m_fW, 1e-5f);
  EXPECT_NEAR(a.m_fX, b.m_fX, 1e-5f);
  EXPECT_NEAR(a.m_fY, b.m_fY, 1e-5f);
  EXPECT_NEAR(a.m_fZ, b.m_fZ, 1e-5f);
}

TEST(TransformEvaluator, KeyedChannelsFollowTheInterpolator) {
  NiPointer<NiTransformData> data = LinearTransformData();
  NiPointer<NiTransformEvaluator> evaluator = new NiTransformEvaluator(NiQuatTransform(), data);
  NiPointer<NiTransformInterpolator> interpolator = new NiTransformInterpolator;
  interpolator->SetTransformData(data);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), NiEvaluator::EVALPOINT3CHANNEL);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(1), NiEvaluator::EVALROTCHANNEL);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(2), NiEvaluator::EVALFLOATCHANNEL);
  EXPECT_TRUE(evaluator->IsTransformEvaluator());

  ChannelRig rigs[3];
  const NiEvaluatorSPData::SegmentKind kinds[3] = {NiEvaluatorSPData::SPBCUBICPOINT3SEGMENT,
                                                   NiEvaluatorSPData::SPBSLERPROTSEGMENT,
                                                   NiEvaluatorSPData::SPBCUBICFLOATSEGMENT};
  for (std::uint32_t c = 0; c < 3; ++c) {
    ASSERT_TRUE(rigs[c].Init(*evaluator, c, false));
    EXPECT_EQ(rigs[c].m_eKind, kinds[c]);
    EXPECT_EQ(rigs[c].m_uiFillSize, sizeof(NiEvaluatorChannelFill::KeyFillData));
    EXPECT_EQ(rigs[c].OutputIndex(), 7);
  }
  for (float time : {0.25f, 0.75f, 1.5f, 0.1f, 2.0f}) {
    SCOPED_TRACE(time);
    NiQuatTransform expected;
    ASSERT_TRUE(interpolator->Update(time, nullptr, expected));
    NiPoint3 translate;
    NiQuaternion rotate;
    float scale = 0.0f;
    ASSERT_TRUE(evaluator->UpdateChannel(time, 0, &rigs[0].m_kRecord, &translate));
    ASSERT_TRUE(evaluator->UpdateChannel(time, 1, &rigs[1].m_kRecord, &rotate));
    ASSERT_TRUE(evaluator->UpdateChannel(time, 2, &rigs[2].m_kRecord, &scale));
    EXPECT_NEAR(translate.x, expected.m_kTranslate.x, 1e-5f);
    EXPECT_NEAR(translate.y, expected.m_kTranslate.y, 1e-5f);
    ExpectQuaternionNear(rotate, expected.m_kRotate);
    EXPECT_NEAR(scale, expected.m_fScale, 1e-5f);
  }
  float begin = 0.0f, end = 0.0f;
  evaluator->GetActiveTimeRange(begin, end);
  EXPECT_EQ(begin, 0.0f);
  EXPECT_EQ(end, 2.0f);
  EXPECT_EQ(evaluator->GetKeyContent(2), KEY_FLOAT);
  EXPECT_EQ(evaluator->GetKeyContent(3), NUM_KEY_CONTENTS);
  EXPECT_EQ(evaluator->GetKeyCount(3), 0u);
  EXPECT_EQ(evaluator->GetKeyArray(3), nullptr);
}

TEST(TransformEvaluator, PoseOnlyChannelsArePosedAndNeedForceOrAlwaysUpdate) {
  NiQuatTransform pose;
  pose.m_kTranslate = NiPoint3(1, 2, 3);
  pose.m_fScale = 2.0f;
  NiPointer<NiTransformEvaluator> evaluator = new NiTransformEvaluator(pose, nullptr);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 0x44);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(1), 0);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(2), 0x43);

  ChannelRig rig;
  EXPECT_FALSE(rig.Init(*evaluator, 0, false));
  EXPECT_FALSE(rig.Init(*evaluator, 1, true));  // no rotation at all
  EXPECT_FALSE(rig.Init(*evaluator, 3, true));
  ASSERT_TRUE(rig.Init(*evaluator, 0, true));
  EXPECT_EQ(rig.m_uiFillSize, 0u);
  EXPECT_EQ(rig.m_kRecord.m_fSegmentStart, 0.0f);
  EXPECT_EQ(rig.m_kRecord.m_fSegmentEnd, 3.4028235e38f);
  NiPoint3 value;
  ASSERT_TRUE(evaluator->UpdateChannel(5.0f, 0, &rig.m_kRecord, &value));
  EXPECT_EQ(value, NiPoint3(1, 2, 3));
  // Outside [0, max] with no fill routine: no value.
  EXPECT_FALSE(evaluator->UpdateChannel(-1.0f, 0, &rig.m_kRecord, &value));

  float scale = 0.0f;
  ASSERT_TRUE(evaluator->GetChannelPosedValue(2, &scale));
  EXPECT_EQ(scale, 2.0f);
  NiQuaternion rotate;
  EXPECT_FALSE(evaluator->GetChannelPosedValue(1, &rotate));

  evaluator->SetFlags(evaluator->GetFlags() | NiEvaluator::EVAL_ALWAYS_UPDATE);
  ChannelRig always;
  EXPECT_TRUE(always.Init(*evaluator, 2, false));
}

TEST(TransformEvaluator, CollapseFoldsConstantEulerRotationAndDropsTheData) {
  NiPointer<NiTransformData> data = new NiTransformData;
  data->ReplaceRotationKeys(ConstantEulerKey(0.25f), 1, INTERP_EULER);
  NiPointer<NiTransformEvaluator> evaluator = new NiTransformEvaluator(NiQuatTransform(), data);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(1), NiEvaluator::EVALROTCHANNEL);
  ChannelRig euler;
  ASSERT_TRUE(euler.Init(*evaluator, 1, false));
  EXPECT_EQ(euler.m_uiFillSize, sizeof(NiEvaluatorChannelFill::EulerFillData));
  NiQuaternion q;
  ASSERT_TRUE(evaluator->UpdateChannel(1.0f, 1, &euler.m_kRecord, &q));
  ExpectQuaternionNear(q, NiKeySearch::EulerToQuaternion(0.25f, 0.0f, 0.5f));

  evaluator->Collapse();
  EXPECT_EQ(evaluator->GetTransformData(), nullptr);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 0);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(1), 0x45);
  ASSERT_TRUE(evaluator->GetChannelPosedValue(1, &q));
  ExpectQuaternionNear(q, NiKeySearch::EulerToQuaternion(0.25f, 0.0f, 0.5f));
}

TEST(TransformEvaluator, StoredFormRoundTripsAndSequenceCopiesKeepTheirRange) {
  NiQuatTransform pose;
  pose.m_fScale = 4.0f;
  NiPointer<NiTransformData> data = new NiTransformData;
  data->ReplacePositionKeys(
      MakeKeys<NiPoint3>(KEY_POS, INTERP_LINEAR,
                         {{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}, {3.0f, {3, 0, 0}}, {4.0f, {4, 0, 0}}}),
      4, INTERP_LINEAR);
  NiPointer<NiTransformEvaluator> evaluator = new NiTransformEvaluator(pose, data);
  NiPointer<NiObject> loaded = interptest::RoundTrip(evaluator);
  ASSERT_NE(loaded, nullptr);
  ASSERT_TRUE(loaded->IsKindOf(NiTransformEvaluator::ms_kTypeRecord));
  EXPECT_TRUE(loaded->IsEqualTo(evaluator));

  NiPointer<NiEvaluator> copy = evaluator->GetSequenceEvaluator(1.0f, 3.0f);
  ASSERT_NE(copy, nullptr);
  auto* range = static_cast<NiTransformEvaluator*>(copy.Get());
  EXPECT_NE(range->GetTransformData(), data.Get());
  EXPECT_EQ(range->GetKeyCount(0), 2u);
  EXPECT_EQ(data->GetNumPosKeys(), 4u);
  float begin = 0.0f, end = 0.0f;
  range->GetActiveTimeRange(begin, end);
  EXPECT_EQ(end - begin, 2.0f);
  EXPECT_EQ(range->GetRawEvalChannelType(0), NiEvaluator::EVALPOINT3CHANNEL);
  EXPECT_EQ(range->GetRawEvalChannelType(2), 0x43);
}

// Channel type, posed type and segment kinds of each single-value
// evaluator, with one key and with two.
TEST(SingleValueEvaluators, ChannelTypesAndSegmentsByValueKind) {
  struct Case {
    const char* name;
    NiPointer<NiEvaluator> one;
    NiPointer<NiEvaluator> two;
    std::uint8_t type;
    NiEvaluatorSPData::SegmentKind kind;
    NiKeyContent content;
  };
  auto floatData = [](int n) {
    auto* d = new NiFloatData;
    d->ReplaceKeys(n == 1 ? MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 2.0f}})
                          : MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 2.0f}, {1.0f, 4.0f}}),
                   n, INTERP_LINEAR);
    return d;
  };
  auto posData = [](int n) {
    auto* d = new NiPosData;
    d->ReplaceKeys(n == 1
                       ? MakeKeys<NiPoint3>(KEY_POS, INTERP_LINEAR, {{0.0f, {2, 0, 0}}})
                       : MakeKeys<NiPoint3>(KEY_POS, INTERP_LINEAR, {{0.0f, {2, 0, 0}}, {1.0f, {4, 0, 0}}}),
                   n, INTERP_LINEAR);
    return d;
  };
  auto rotData = [](int n) {
    auto* d = new NiRotData;
    const NiQuaternion a(1, 0, 0, 0), b(0, 1, 0, 0);
    d->ReplaceKeys(n == 1 ? MakeKeys<NiQuaternion>(KEY_ROT, INTERP_LINEAR, {{0.0f, a}})
                          : MakeKeys<NiQuaternion>(KEY_ROT, INTERP_LINEAR, {{0.0f, a}, {1.0f, b}}),
                   n, INTERP_LINEAR);
    return d;
  };
  auto colorData = [](int n) {
    auto* d = new NiColorData;
    const NiColorA a(0, 0, 0, 1), b(1, 1, 1, 1);
    d->ReplaceKeys(n == 1 ? MakeKeys<NiColorA>(KEY_COLOR, INTERP_LINEAR, {{0.0f, a}})
                          : MakeKeys<NiColorA>(KEY_COLOR, INTERP_LINEAR, {{0.0f, a}, {1.0f, b}}),
                   n, INTERP_LINEAR);
    return d;
  };
  auto boolData = [](int n) {
    auto* d = new NiBoolData;
    d->ReplaceKeys(n == 1 ? MakeKeys<std::uint8_t>(KEY_BOOL, INTERP_STEP, {{0.0f, 1}})
                          : MakeKeys<std::uint8_t>(KEY_BOOL, INTERP_STEP, {{0.0f, 1}, {1.0f, 0}}),
                   n, INTERP_STEP);
    return d;
  };
  const Case cases[] = {
      {"float", new NiFloatEvaluator(floatData(1)), new NiFloatEvaluator(floatData(2)), 3,
       NiEvaluatorSPData::SPBCUBICFLOATSEGMENT, KEY_FLOAT},
      {"point3", new NiPoint3Evaluator(posData(1)), new NiPoint3Evaluator(posData(2)), 4,
       NiEvaluatorSPData::SPBCUBICPOINT3SEGMENT, KEY_POS},
      {"quaternion", new NiQuaternionEvaluator(rotData(1)), new NiQuaternionEvaluator(rotData(2)), 5,
       NiEvaluatorSPData::SPBSLERPROTSEGMENT, KEY_ROT},
      {"colour", new NiColorEvaluator(colorData(1)), new NiColorEvaluator(colorData(2)), 1,
       NiEvaluatorSPData::SPBLINEARCOLORSEGMENT, KEY_COLOR},
      {"bool", new NiBoolEvaluator(boolData(1)), new NiBoolEvaluator(boolData(2)), 2,
       NiEvaluatorSPData::SPBCONSTANTBOOLSEGMENT, KEY_BOOL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.one->GetRawEvalChannelType(0), c.type | NiEvaluator::EVAL_POSED);
    EXPECT_EQ(c.two->GetRawEvalChannelType(0), c.type);
    EXPECT_EQ(static_cast<NiKeyBasedEvaluator*>(c.two.Get())->GetKeyContent(0), c.content);
    ChannelRig posed, keyed;
    EXPECT_FALSE(posed.Init(*c.one, 0, false));
    ASSERT_TRUE(posed.Init(*c.one, 0, true));
    EXPECT_EQ(posed.m_uiFillSize, 0u);
    EXPECT_EQ(posed.m_eKind, c.kind);
    ASSERT_TRUE(keyed.Init(*c.two, 0, false));
    EXPECT_NE(keyed.m_uiFillSize, 0u);
    EXPECT_EQ(keyed.m_eKind, c.kind);
    EXPECT_EQ(keyed.OutputIndex(), 7);
    NiPointer<NiObject> loaded = interptest::RoundTrip(c.two);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqualTo(c.two));
    EXPECT_EQ(static_cast<NiEvaluator*>(loaded.Get())->GetRawEvalChannelType(0), c.type);
  }
}

TEST(SingleValueEvaluators, FloatChannelMatchesTheInterpolatorAndPosedValueIsTheKey) {
  NiPointer<NiFloatData> data = new NiFloatData;
  data->ReplaceKeys(MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 2.0f}, {1.0f, 4.0f}, {3.0f, 0.0f}}), 3,
                    INTERP_LINEAR);
  NiPointer<NiFloatEvaluator> evaluator = new NiFloatEvaluator(data);
  NiPointer<NiFloatInterpolator> interpolator = new NiFloatInterpolator(data);
  ChannelRig rig;
  ASSERT_TRUE(rig.Init(*evaluator, 0));
  for (float time : {0.5f, 2.0f, 0.25f, 3.0f, 5.0f}) {
    SCOPED_TRACE(time);
    float expected = 0.0f, value = -1.0f;
    ASSERT_TRUE(interpolator->Update(time, nullptr, expected));
    ASSERT_TRUE(evaluator->UpdateChannel(time, 0, &rig.m_kRecord, &value));
    EXPECT_NEAR(value, expected, 1e-5f);
  }
  float posed = 0.0f;
  EXPECT_FALSE(evaluator->GetChannelPosedValue(0, &posed));

  NiPointer<NiFloatData> one = new NiFloatData;
  one->ReplaceKeys(MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.5f, 7.0f}}), 1, INTERP_LINEAR);
  evaluator->SetFloatData(one);
  ASSERT_TRUE(evaluator->GetChannelPosedValue(0, &posed));
  EXPECT_EQ(posed, 7.0f);
  ChannelRig constant;
  ASSERT_TRUE(constant.Init(*evaluator, 0));
  float value = 0.0f;
  ASSERT_TRUE(evaluator->UpdateChannel(10.0f, 0, &constant.m_kRecord, &value));
  EXPECT_EQ(value, 7.0f);

  evaluator->SetFloatData(nullptr);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 0);
  ChannelRig none;
  EXPECT_FALSE(none.Init(*evaluator, 0));
  EXPECT_FALSE(evaluator->UpdateChannel(0.0f, 0, &constant.m_kRecord, &value));
}

TEST(SingleValueEvaluators, CollapseMakesOneKeyOrDropsEmptyData) {
  NiPointer<NiFloatData> constant = new NiFloatData;
  constant->ReplaceKeys(MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 3.0f}, {2.0f, 3.0f}}), 2,
                        INTERP_LINEAR);
  NiPointer<NiFloatEvaluator> evaluator = new NiFloatEvaluator(constant);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 3);
  evaluator->Collapse();
  ASSERT_EQ(evaluator->GetKeyCount(0), 1u);
  EXPECT_EQ(evaluator->GetKeyType(0), INTERP_LINEAR);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 0x43);

  NiPointer<NiFloatEvaluator> empty = new NiFloatEvaluator(new NiFloatData);
  empty->Collapse();
  EXPECT_EQ(empty->GetData(), nullptr);
  EXPECT_EQ(empty->GetRawEvalChannelType(0), 0);

  // A constant Euler key collapses into one rotation key at time 0.
  NiPointer<NiRotData> rot = new NiRotData;
  rot->ReplaceKeys(ConstantEulerKey(0.25f), 1, INTERP_EULER);
  NiPointer<NiQuaternionEvaluator> q = new NiQuaternionEvaluator(rot);
  EXPECT_EQ(q->GetRawEvalChannelType(0), 5);
  float begin = 0.0f, end = 0.0f;
  q->GetActiveTimeRange(begin, end);
  EXPECT_EQ(begin, 0.0f);
  EXPECT_EQ(end, 2.0f);
  q->Collapse();
  EXPECT_EQ(q->GetRawEvalChannelType(0), 0x45);
  NiQuaternion value;
  ASSERT_TRUE(q->GetChannelPosedValue(0, &value));
  ExpectQuaternionNear(value, NiKeySearch::EulerToQuaternion(0.25f, 0.0f, 0.5f));
}

TEST(SingleValueEvaluators, OneEulerKeyIsNotPosedAndTurnsWithTime) {
  NiPointer<NiRotData> rot = new NiRotData;
  rot->ReplaceKeys(TurningEulerKey(), 1, INTERP_EULER);
  NiPointer<NiQuaternionEvaluator> evaluator = new NiQuaternionEvaluator(rot);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 5);
  ChannelRig rig;
  ASSERT_TRUE(rig.Init(*evaluator, 0, false));
  EXPECT_EQ(rig.m_uiFillSize, sizeof(NiEvaluatorChannelFill::EulerFillData));
  for (float time : {0.0f, 0.5f, 1.0f}) {
    NiQuaternion q;
    ASSERT_TRUE(evaluator->UpdateChannel(time, 0, &rig.m_kRecord, &q));
    ExpectQuaternionNear(q, NiKeySearch::EulerToQuaternion(time, 0.0f, 0.0f));
  }
}

TEST(SingleValueEvaluators, StoredChannelTypesOfAnotherKindAreDropped) {
  NiPointer<NiFloatData> data = new NiFloatData;
  NiPointer<NiFloatEvaluator> evaluator = new NiFloatEvaluator(data);
  // A posed colour claim on a float evaluator without keys.
  evaluator->SetRawEvalChannelType(0, 0x41);
  evaluator->SetRawEvalChannelType(1, 0x44);
  NiPointer<NiObject> loaded = interptest::RoundTrip(evaluator);
  ASSERT_NE(loaded, nullptr);
  auto* read = static_cast<NiFloatEvaluator*>(loaded.Get());
  EXPECT_EQ(read->GetRawEvalChannelType(0), 0);
  EXPECT_EQ(read->GetRawEvalChannelType(1), 0);
  // A posed float claim without keys gives no value and no segment.
  read->SetRawEvalChannelType(0, 0x43);
  float value = 0.0f;
  EXPECT_FALSE(read->GetChannelPosedValue(0, &value));
  ChannelRig rig;
  EXPECT_FALSE(rig.Init(*read, 0));
}

NiBoolData* ShortFalseKeys() {
  auto* data = new NiBoolData;
  data->ReplaceKeys(
      MakeKeys<std::uint8_t>(KEY_BOOL, INTERP_STEP, {{0.0f, 1}, {0.1f, 0}, {0.2f, 1}, {1.0f, 1}}), 4,
      INTERP_STEP);
  return data;
}

TEST(BoolEvaluators, TimelineReportsAShortChangeThePlainOneMisses) {
  NiPointer<NiBoolEvaluator> plain = new NiBoolEvaluator(ShortFalseKeys());
  NiPointer<NiBoolTimelineEvaluator> timeline = new NiBoolTimelineEvaluator(ShortFalseKeys());
  ChannelRig plainRig, timelineRig;
  ASSERT_TRUE(plainRig.Init(*plain, 0));
  ASSERT_TRUE(timelineRig.Init(*timeline, 0));
  EXPECT_EQ(plainRig.m_uiFillSize, sizeof(NiEvaluatorChannelFill::KeyFillData));
  EXPECT_EQ(timelineRig.m_uiFillSize, sizeof(NiEvaluatorChannelFill::BoolTimelineFillData));
  EXPECT_NE(plainRig.m_kRecord.m_ucFlags & NiEvaluatorSPData::FLAG_STEP_REFILL, 0);
  struct Step {
    float time;
    float plain;
    float timeline;
  };
  const Step steps[] = {{0.05f, 1.0f, 1.0f}, {0.25f, 1.0f, 0.0f}, {0.3f, 1.0f, 1.0f}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.time);
    float value = -1.0f;
    ASSERT_TRUE(plain->UpdateChannel(step.time, 0, &plainRig.m_kRecord, &value));
    EXPECT_EQ(value, step.plain);
    ASSERT_TRUE(timeline->UpdateChannel(step.time, 0, &timelineRig.m_kRecord, &value));
    EXPECT_EQ(value, step.timeline);
  }
}

TEST(BoolEvaluators, OneKeyIsPosedAndConstantCurvesCollapseToAStepKey) {
  auto* one = new NiBoolData;
  one->ReplaceKeys(MakeKeys<std::uint8_t>(KEY_BOOL, INTERP_STEP, {{0.0f, 1}}), 1, INTERP_STEP);
  NiPointer<NiBoolEvaluator> evaluator = new NiBoolEvaluator(one);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 0x42);
  float value = 0.0f;
  ASSERT_TRUE(evaluator->GetChannelPosedValue(0, &value));
  EXPECT_EQ(value, 1.0f);

  auto* constant = new NiBoolData;
  constant->ReplaceKeys(MakeKeys<std::uint8_t>(KEY_BOOL, INTERP_STEP, {{0.0f, 0}, {1.0f, 0}}), 2,
                        INTERP_STEP);
  evaluator->SetBoolData(constant);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 2);
  evaluator->Collapse();
  EXPECT_EQ(evaluator->GetKeyType(0), INTERP_STEP);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 0x42);
  ASSERT_TRUE(evaluator->GetChannelPosedValue(0, &value));
  EXPECT_EQ(value, 0.0f);

  NiPointer<NiBoolTimelineEvaluator> none = new NiBoolTimelineEvaluator;
  EXPECT_EQ(none->GetRawEvalChannelType(0), 0);
  ChannelRig rig;
  EXPECT_FALSE(rig.Init(*none, 0));
  NiPointer<NiObject> loaded = interptest::RoundTrip(evaluator);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(evaluator));
}

// A bent path: along x, then up y, with percentages 0 to 1 over 2 seconds.
NiPosData* BentPath() {
  auto* data = new NiPosData;
  data->ReplaceKeys(
      MakeKeys<NiPoint3>(KEY_POS, INTERP_BEZIER, {{0.0f, {0, 0, 0}}, {0.4f, {2, 0, 0}}, {1.0f, {2, 3, 0}}}),
      3, INTERP_BEZIER);
  return data;
}

NiFloatData* Percent(float endValue) {
  auto* data = new NiFloatData;
  data->ReplaceKeys(MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 0.0f}, {2.0f, endValue}}), 2,
                    INTERP_LINEAR);
  return data;
}

TEST(PathEvaluator, ChannelsFollowThePathInterpolator) {
  struct Case {
    const char* name;
    std::uint16_t flags;
    float endValue;
  };
  const Case cases[] = {
      {"plain", 0, 1.0f},
      {"follow", NiPathInterpolator::FOLLOW, 1.0f},
      {"constant velocity wrapping", NiPathInterpolator::FOLLOW | NiPathInterpolator::CONSTANT_VELOCITY,
       1.5f},
      {"banked curve frame",
       NiPathInterpolator::FOLLOW | NiPathInterpolator::BANK | NiPathInterpolator::CURVE_FRAME, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NiPointer<NiPosData> path = BentPath();
    NiPointer<NiFloatData> percent = Percent(c.endValue);
    NiPointer<NiPathInterpolator> interpolator = new NiPathInterpolator;
    NiPointer<NiPathEvaluator> evaluator = new NiPathEvaluator;
    for (NiPathInterpolator* geometry : {interpolator.Get(), evaluator->GetPath()}) {
      geometry->SetFlags(static_cast<std::uint16_t>(NiPathInterpolator::kDefaultFlags | c.flags));
      geometry->SetMaxBankAngle(0.5f);
    }
    interpolator->SetPathData(path);
    interpolator->SetPercentData(percent);
    evaluator->SetPercentData(percent);
    evaluator->SetPathData(path);
    const bool follow = (c.flags & NiPathInterpolator::FOLLOW) != 0;
    EXPECT_EQ(evaluator->GetRawEvalChannelType(0), NiEvaluator::EVALPOINT3CHANNEL);
    EXPECT_EQ(evaluator->GetRawEvalChannelType(1), follow ? NiEvaluator::EVALROTCHANNEL : 0);
    ChannelRig position, rotation;
    ASSERT_TRUE(position.Init(*evaluator, 0, false));
    EXPECT_EQ(position.m_uiFillSize, sizeof(NiPathEvaluator::FillBlock));
    // Both channels share one fill block.
    if (follow) {
      rotation.m_kRecord.m_ucChannel = 1;
      bool shared = false;
      std::uint32_t size = 0;
      NiEvaluatorSPData::SegmentKind kind{};
      NiBSplineBasisData* basis = nullptr;
      ASSERT_TRUE(evaluator->GetChannelScratchPadInfo(1, false, nullptr, size, shared, kind, basis));
      EXPECT_TRUE(shared);
      EXPECT_EQ(kind, NiEvaluatorSPData::SPBSLERPROTSEGMENT);
      rotation.m_kRecord.m_pkEvaluator = evaluator;
      rotation.m_kRecord.m_pvFillData = position.m_aucFill;
      rotation.m_kRecord.m_pvSegment = rotation.m_aucSegment;
      ASSERT_TRUE(
          evaluator->InitChannelScratchPadData(1, &rotation.m_kRecord, nullptr, false, nullptr, kHandle));
    }
    for (float time : {0.0f, 0.3f, 0.8f, 1.2f, 1.9f, 2.0f}) {
      SCOPED_TRACE(time);
      NiQuatTransform expected;
      ASSERT_TRUE(interpolator->Update(time, nullptr, expected));
      NiPoint3 point;
      ASSERT_TRUE(evaluator->UpdateChannel(time, 0, &position.m_kRecord, &point));
      EXPECT_NEAR(point.x, expected.m_kTranslate.x, 1e-4f);
      EXPECT_NEAR(point.y, expected.m_kTranslate.y, 1e-4f);
      if (follow) {
        NiQuaternion q;
        ASSERT_TRUE(evaluator->UpdateChannel(time, 1, &rotation.m_kRecord, &q));
        ExpectQuaternionNear(q, expected.m_kRotate);
      }
    }
  }
}

TEST(PathEvaluator, MissingKeysOneKeyPathsCopiesAndStoredForm) {
  NiPointer<NiPathEvaluator> evaluator = new NiPathEvaluator;
  EXPECT_TRUE(evaluator->IsTransformEvaluator());
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 0);
  ChannelRig none;
  EXPECT_FALSE(none.Init(*evaluator, 0, true));
  EXPECT_EQ(evaluator->GetKeyContent(0), KEY_POS);
  EXPECT_EQ(evaluator->GetKeyContent(1), KEY_FLOAT);
  EXPECT_EQ(evaluator->GetKeyContent(2), NUM_KEY_CONTENTS);

  // One path key: the object stays at it.
  auto* one = new NiPosData;
  one->ReplaceKeys(MakeKeys<NiPoint3>(KEY_POS, INTERP_LINEAR, {{0.0f, {5, 6, 7}}}), 1, INTERP_LINEAR);
  evaluator->GetPath()->SetFlag(NiPathInterpolator::CONSTANT_VELOCITY, true);
  evaluator->SetPathData(one);
  evaluator->SetPercentData(Percent(1.0f));
  ChannelRig rig;
  ASSERT_TRUE(rig.Init(*evaluator, 0));
  NiPoint3 point;
  for (float time : {0.0f, 1.0f, 3.0f}) {
    ASSERT_TRUE(evaluator->UpdateChannel(time, 0, &rig.m_kRecord, &point));
    EXPECT_EQ(point, NiPoint3(5, 6, 7));
  }

  evaluator->SetPathData(BentPath());
  float begin = 1.0f, end = 0.0f;
  evaluator->GetActiveTimeRange(begin, end);
  EXPECT_EQ(begin, 0.0f);
  EXPECT_EQ(end, 2.0f);
  NiPointer<NiObject> copy = evaluator->Clone();
  auto* copied = static_cast<NiPathEvaluator*>(copy.Get());
  EXPECT_NE(copied->GetPath()->GetPathData(), evaluator->GetPath()->GetPathData());
  EXPECT_TRUE(copied->IsEqualTo(evaluator));
  NiPointer<NiObject> loaded = interptest::RoundTrip(evaluator);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(evaluator));
  EXPECT_EQ(static_cast<NiPathEvaluator*>(loaded.Get())->GetRawEvalChannelType(0),
            NiEvaluator::EVALPOINT3CHANNEL);
}

}  // namespace
