#include <gtest/gtest.h>

#include "InterpTestSupport.h"
#include "engine/animation/NiBSplineColorEvaluator.h"
#include "engine/animation/NiBSplineCompFloatEvaluator.h"
#include "engine/animation/NiBSplineCompFloatInterpolator.h"
#include "engine/animation/NiBSplineCompTransformEvaluator.h"
#include "engine/animation/NiBSplineCompTransformInterpolator.h"
#include "engine/animation/NiBSplineFloatEvaluator.h"
#include "engine/animation/NiBSplineFloatInterpolator.h"
#include "engine/animation/NiBSplinePoint3Evaluator.h"
#include "engine/animation/NiBSplinePoint3Interpolator.h"
#include "engine/animation/NiBSplineTransformEvaluator.h"
#include "engine/animation/NiBSplineTransformInterpolator.h"

namespace {

TEST(BSplineInterpolators, CompactChannelsDequantiseWithOffsetAndHalfRange) {
  // Four equal control points make the curve that value everywhere.
  struct Case {
    std::int16_t stored;
    float expected;
  };
  for (const Case& c : {Case{32767, 12.0f}, Case{-32767, 8.0f}, Case{0, 10.0f}}) {
    SCOPED_TRACE(c.stored);
    NiPointer<NiBSplineData> data = new NiBSplineData;
    const std::int16_t points[4] = {c.stored, c.stored, c.stored, c.stored};
    data->SetCompactControlPoints(points, 4);
    NiPointer<NiBSplineCompFloatInterpolator> f = new NiBSplineCompFloatInterpolator;
    f->SetCurveData(data, new NiBSplineBasisData(4));
    f->SetTimeRange(0.0f, 2.0f);
    f->SetCurveHandle(0, 0);
    f->SetQuantOffset(10.0f);
    f->SetQuantHalfRange(2.0f);
    EXPECT_TRUE(f->IsCompact());
    EXPECT_EQ(f->CurveStorageSize(0), 4u * 1u * 2u);
    float value = 0.0f;
    for (float t : {0.0f, 0.7f, 2.0f}) {
      ASSERT_TRUE(f->Update(t, nullptr, value));
      EXPECT_NEAR(value, c.expected, 1e-5f);
    }
  }
}

TEST(BSplineInterpolators, TransformWithoutCurvesOrPoseAnswersFalse) {
  NiPointer<NiBSplineTransformInterpolator> empty = new NiBSplineTransformInterpolator;
  NiQuatTransform value;
  EXPECT_FALSE(empty->Update(0.5f, nullptr, value));
  float begin = 1.0f, end = 1.0f;
  empty->GetActiveTimeRange(begin, end);
  EXPECT_EQ(begin, 0.0f);
  EXPECT_EQ(end, 0.0f);
  EXPECT_EQ(empty->GetSequenceInterpolator(0.0f, 1.0f), nullptr);

  // A translation curve over a pose with a scale: both parts come out.
  NiPointer<NiBSplineData> data = new NiBSplineData;
  const float points[12] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
  data->SetControlPoints(points, 12);
  NiPointer<NiBSplineTransformInterpolator> moving = new NiBSplineTransformInterpolator;
  moving->SetCurveData(data, new NiBSplineBasisData(4));
  moving->SetTimeRange(1.0f, 1.0f);  // every time maps to the start
  moving->SetCurveHandle(0, NiBSplineTransformInterpolator::POSITION);
  NiQuatTransform pose;
  pose.m_fScale = 3.0f;
  moving->SetPoseValue(pose);
  EXPECT_TRUE(moving->IsChannelConstant(NiBSplineTransformInterpolator::SCALE));
  EXPECT_FALSE(moving->IsChannelConstant(NiBSplineTransformInterpolator::POSITION));
  EXPECT_EQ(moving->CurvePointCount(0), 4u);
  EXPECT_EQ(moving->CurvePointCount(1), 0u);
  ASSERT_TRUE(moving->Update(5.0f, nullptr, value));
  EXPECT_NEAR(value.m_kTranslate.y, 2.0f, 1e-5f);
  EXPECT_EQ(value.m_fScale, 3.0f);
  EXPECT_FALSE(value.IsRotateValid());

  NiPointer<NiObject> loaded = interptest::RoundTrip(moving);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(moving));
}

TEST(BSplineInterpolators, SameTimeGivesTheStoredValue) {
  NiPointer<NiBSplineData> data = new NiBSplineData;
  const float points[12] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
  data->SetControlPoints(points, 12);
  NiPointer<NiBSplinePoint3Interpolator> p = new NiBSplinePoint3Interpolator;
  p->SetCurveData(data, new NiBSplineBasisData(4));
  p->SetTimeRange(0.0f, 1.0f);
  p->SetCurveHandle(0, 0);
  NiPoint3 first;
  ASSERT_TRUE(p->Update(0.5f, nullptr, first));
  // Changing the curve does not change the answer for the same time.
  data->SetControlPoints(nullptr, 0);
  NiPoint3 again;
  ASSERT_TRUE(p->Update(0.5f, nullptr, again));
  EXPECT_EQ(again, first);
  NiPointer<NiBSplineCompTransformInterpolator> comp = new NiBSplineCompTransformInterpolator;
  comp->SetQuantOffset(1.0f, NiBSplineTransformInterpolator::ROTATION);
  EXPECT_EQ(comp->GetQuantOffset(NiBSplineTransformInterpolator::ROTATION), 1.0f);
  EXPECT_EQ(comp->GetQuantOffset(3), NiBSplineInterpolator::kNoQuantisation);
  NiPointer<NiObject> loaded = interptest::RoundTrip(comp);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(comp));
}

// One evaluator channel through a record, as the scratch pad sets it up
// (the basis copy stands for the sequence's own).
struct SplineRig {
  alignas(16) unsigned char m_aucFill[128] = {};
  alignas(16) unsigned char m_aucSegment[128] = {};
  NiBSplineBasisData m_kBasisCopy;
  NiEvaluatorSPData m_kRecord;
  std::uint32_t m_uiFillSize = 0;
  NiEvaluatorSPData::SegmentKind m_eKind = NiEvaluatorSPData::SPBNONE;

  bool Init(NiEvaluator& evaluator, std::uint32_t channel, bool force = false) {
    bool shared = false;
    NiBSplineBasisData* basis = nullptr;
    if (!evaluator.GetChannelScratchPadInfo(channel, force, nullptr, m_uiFillSize, shared, m_eKind, basis))
      return false;
    if (basis != nullptr) m_kBasisCopy.CopyBasis(*basis);
    m_kRecord.m_pkEvaluator = &evaluator;
    m_kRecord.m_pvFillData = m_uiFillSize != 0 ? m_aucFill : nullptr;
    m_kRecord.m_pvSegment = m_aucSegment;
    return evaluator.InitChannelScratchPadData(
        channel, &m_kRecord, basis != nullptr ? &m_kBasisCopy : nullptr, true, nullptr, 3u << 16);
  }
};

TEST(BSplineEvaluators, CurveChannelsMatchTheInterpolatorsAndRefillByInterval) {
  NiPointer<NiBSplineData> data = new NiBSplineData;
  const float points[7] = {0, 2, 1, 5, -1, 3, 4};
  data->SetControlPoints(points, 7);
  NiPointer<NiBSplineBasisData> basis = new NiBSplineBasisData(7);
  NiPointer<NiBSplineFloatEvaluator> evaluator = new NiBSplineFloatEvaluator;
  evaluator->SetTimeRange(1.0f, 3.0f);
  evaluator->SetCurveData(data, basis);
  evaluator->SetCurveHandle(0, 0);
  NiPointer<NiBSplineFloatInterpolator> interpolator = new NiBSplineFloatInterpolator;
  interpolator->SetTimeRange(1.0f, 3.0f);
  interpolator->SetCurveData(data, new NiBSplineBasisData(7));
  interpolator->SetCurveHandle(0, 0);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), NiEvaluator::EVALFLOATCHANNEL);
  SplineRig rig;
  ASSERT_TRUE(rig.Init(*evaluator, 0));
  EXPECT_EQ(rig.m_eKind, NiEvaluatorSPData::SPBBSFLOATSEGMENT);
  EXPECT_EQ(rig.m_uiFillSize, sizeof(NiBSplineEvaluator::FillData));
  for (float time : {1.0f, 1.3f, 2.9f, 2.0f, 3.0f, 0.5f}) {
    SCOPED_TRACE(time);
    float expected = 0.0f, value = 0.0f;
    ASSERT_TRUE(interpolator->Update(time, nullptr, expected));
    ASSERT_TRUE(evaluator->UpdateChannel(time, 0, &rig.m_kRecord, &value));
    EXPECT_NEAR(value, expected, 1e-5f);
  }
  float posed = 0.0f;
  EXPECT_FALSE(evaluator->GetChannelPosedValue(0, &posed));
  float begin = 0.0f, end = 0.0f;
  evaluator->GetActiveTimeRange(begin, end);
  EXPECT_EQ(begin, 1.0f);
  EXPECT_EQ(end, 3.0f);
  EXPECT_EQ(evaluator->GetSequenceEvaluator(0.0f, 1.0f), nullptr);
  NiPointer<NiObject> loaded = interptest::RoundTrip(evaluator);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(evaluator));
}

TEST(BSplineEvaluators, EqualControlPointsArePosedAndCompactOnesDequantise) {
  struct Case {
    std::int16_t stored;
    float expected;
  };
  for (const Case& c : {Case{32767, 12.0f}, Case{-32767, 8.0f}}) {
    SCOPED_TRACE(c.stored);
    NiPointer<NiBSplineData> data = new NiBSplineData;
    const std::int16_t points[4] = {c.stored, c.stored, c.stored, c.stored};
    data->SetCompactControlPoints(points, 4);
    NiPointer<NiBSplineCompFloatEvaluator> f = new NiBSplineCompFloatEvaluator;
    f->SetQuantization(10.0f, 2.0f);
    f->SetTimeRange(0.0f, 1.0f);
    f->SetCurveData(data, new NiBSplineBasisData(4));
    f->SetCurveHandle(0, 0);
    EXPECT_TRUE(f->IsCompact());
    EXPECT_EQ(f->GetRawEvalChannelType(0), NiEvaluator::EVAL_POSED | NiEvaluator::EVALFLOATCHANNEL);
    float value = 0.0f;
    ASSERT_TRUE(f->GetChannelPosedValue(0, &value));
    EXPECT_NEAR(value, c.expected, 1e-5f);
    SplineRig unforced, forced;
    EXPECT_FALSE(unforced.Init(*f, 0));
    ASSERT_TRUE(forced.Init(*f, 0, true));
    EXPECT_EQ(forced.m_eKind, NiEvaluatorSPData::SPBCUBICFLOATSEGMENT);
    value = 0.0f;
    ASSERT_TRUE(f->UpdateChannel(0.4f, 0, &forced.m_kRecord, &value));
    EXPECT_NEAR(value, c.expected, 1e-5f);
    NiPointer<NiObject> loaded = interptest::RoundTrip(f);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqualTo(f));
  }
  // Points that differ, and a channel without points.
  NiPointer<NiBSplineData> data = new NiBSplineData;
  const float points[16] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 1, 3, 3, 3, 1};
  data->SetControlPoints(points, 16);
  NiPointer<NiBSplineColorEvaluator> color = new NiBSplineColorEvaluator;
  EXPECT_EQ(color->GetRawEvalChannelType(0), 0);
  SplineRig none;
  EXPECT_FALSE(none.Init(*color, 0, true));
  color->SetCurveData(data, new NiBSplineBasisData(4));
  color->SetCurveHandle(0, 0);
  EXPECT_EQ(color->GetRawEvalChannelType(0), NiEvaluator::EVALCOLORCHANNEL);
  SplineRig rig;
  ASSERT_TRUE(rig.Init(*color, 0));
  EXPECT_EQ(rig.m_eKind, NiEvaluatorSPData::SPBBSCOLORSEGMENT);
}

TEST(BSplineEvaluators, TransformChannelsFromCurvesAndPoses) {
  NiPointer<NiBSplineData> data = new NiBSplineData;
  const float points[16] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  data->SetControlPoints(points, 16);
  NiPointer<NiBSplineTransformEvaluator> evaluator = new NiBSplineTransformEvaluator;
  EXPECT_TRUE(evaluator->IsTransformEvaluator());
  float begin = 1.0f, end = 1.0f;
  evaluator->GetActiveTimeRange(begin, end);
  EXPECT_EQ(begin, 0.0f);
  EXPECT_EQ(end, 0.0f);
  evaluator->SetTimeRange(2.0f, 2.0f);  // every time maps to the start
  evaluator->SetCurveData(data, new NiBSplineBasisData(4));
  evaluator->SetCurveHandle(0, 1);
  evaluator->SetPosedScale(2.0f);
  evaluator->SetPosedTranslation(NiPoint3(1, 2, 3));
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 0x44);  // the pose replaced the curve
  EXPECT_EQ(evaluator->GetCurveHandle(0), NiBSplineEvaluator::INVALID_HANDLE);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(1), NiEvaluator::EVALROTCHANNEL);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(2), 0x43);
  SplineRig rotation, scale;
  ASSERT_TRUE(rotation.Init(*evaluator, 1));
  EXPECT_EQ(rotation.m_eKind, NiEvaluatorSPData::SPBBSROTSEGMENT);
  NiQuaternion q;
  ASSERT_TRUE(evaluator->UpdateChannel(7.0f, 1, &rotation.m_kRecord, &q));
  EXPECT_NEAR(q.m_fW, 1.0f, 1e-5f);
  EXPECT_FALSE(scale.Init(*evaluator, 2));
  ASSERT_TRUE(scale.Init(*evaluator, 2, true));
  float s = 0.0f;
  ASSERT_TRUE(evaluator->UpdateChannel(7.0f, 2, &scale.m_kRecord, &s));
  EXPECT_EQ(s, 2.0f);

  NiPointer<NiBSplineCompTransformEvaluator> compact = new NiBSplineCompTransformEvaluator;
  compact->SetQuantization(0, 10.0f, 2.0f);
  EXPECT_EQ(compact->GetQuantOffset(0), 10.0f);
  EXPECT_EQ(compact->GetQuantHalfRange(3), NiBSplineEvaluator::kNoQuantisation);
  for (NiObject* object : {static_cast<NiObject*>(evaluator.Get()), static_cast<NiObject*>(compact.Get())}) {
    NiPointer<NiObject> loaded = interptest::RoundTrip(object);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqualTo(object));
  }
}

}  // namespace
