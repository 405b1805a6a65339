#include <gtest/gtest.h>

#include "InterpTestSupport.h"
#include "engine/animation/NiBSplineCompFloatInterpolator.h"
#include "engine/animation/NiBSplineCompTransformInterpolator.h"
#include "engine/animation/NiBSplinePoint3Interpolator.h"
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

}  // namespace
