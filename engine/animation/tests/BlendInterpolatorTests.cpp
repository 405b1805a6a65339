#include <gtest/gtest.h>

#include <algorithm>

#include "AnimationTestSupport.h"
#include "InterpTestSupport.h"
#include "engine/animation/NiBlendBoolInterpolator.h"
#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiBlendPoint3Interpolator.h"
#include "engine/animation/NiBlendQuaternionInterpolator.h"
#include "engine/animation/NiBlendTransformInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"

using interptest::FixedInterpolator;

namespace {

TEST(BlendInterpolator, PrioritiesTrackTheTwoHighestAndRecoverOnRemoval) {
  NiPointer<NiBlendFloatInterpolator> blend = new NiBlendFloatInterpolator(false, 0.0f, 3);
  EXPECT_EQ(blend->AddInterpInfo(FixedInterpolator::Float(1), 1.0f, 0), 0);
  EXPECT_EQ(blend->AddInterpInfo(FixedInterpolator::Float(2), 1.0f, 5), 1);
  EXPECT_EQ(blend->AddInterpInfo(FixedInterpolator::Float(3), 1.0f, 3), 2);
  EXPECT_EQ(blend->GetHighPriority(), 5);
  EXPECT_EQ(blend->GetNextHighPriority(), 3);
  EXPECT_EQ(blend->GetInterpCount(), 3);
  EXPECT_EQ(blend->GetSingleIdx(), NiBlendInterpolator::INVALID_INDEX);

  NiInterpolatorPtr removed = blend->RemoveInterpInfo(1);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(blend->GetHighPriority(), 3);
  EXPECT_EQ(blend->GetNextHighPriority(), 0);
  // A free slot gives nothing back.
  EXPECT_EQ(blend->RemoveInterpInfo(1), nullptr);
  EXPECT_EQ(blend->GetInterpCount(), 2);
}

struct TwoItemCase {
  const char* name;
  float weightP, easeP;
  std::int8_t priorityP;
  float weightQ, easeQ;
  std::int8_t priorityQ;
  float threshold;
  bool onlyHighest;
  float expectedP, expectedQ;
};

class BlendTwoItems : public ::testing::TestWithParam<TwoItemCase> {};

TEST_P(BlendTwoItems, NormaliseByPriorityEaseAndThreshold) {
  const TwoItemCase& c = GetParam();
  NiPointer<NiBlendFloatInterpolator> blend = new NiBlendFloatInterpolator(false, c.threshold, 2);
  blend->SetOnlyUseHighestWeight(c.onlyHighest);
  blend->AddInterpInfo(FixedInterpolator::Float(0), c.weightP, c.priorityP, c.easeP);
  blend->AddInterpInfo(FixedInterpolator::Float(0), c.weightQ, c.priorityQ, c.easeQ);
  blend->ComputeNormalizedWeights();
  EXPECT_NEAR(blend->GetNormalizedWeight(0), c.expectedP, 1e-6f);
  EXPECT_NEAR(blend->GetNormalizedWeight(1), c.expectedQ, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlendTwoItems,
    ::testing::Values(TwoItemCase{"EqualPriority", 1, 1, 0, 3, 1, 0, 0, false, 0.25f, 0.75f},
                      // a = 1 x 0.5 x 0.5, b = 1 x 1 x (1 - 0.5)
                      TwoItemCase{"HigherFirstEasing", 1, 0.5f, 1, 1, 1, 0, 0, false, 1.0f / 3, 2.0f / 3},
                      TwoItemCase{"HigherFirstFull", 1, 1, 1, 1, 1, 0, 0, false, 1, 0},
                      TwoItemCase{"HigherSecondFull", 1, 1, 0, 1, 1, 2, 0, false, 0, 1},
                      TwoItemCase{"BothZero", 0, 1, 0, 0, 1, 0, 0, false, 0, 0},
                      TwoItemCase{"ThresholdDropsFirst", 1, 1, 0, 9, 1, 0, 0.2f, false, 0, 1},
                      TwoItemCase{"HighestTieTakesFirst", 1, 1, 0, 1, 1, 0, 0, true, 1, 0},
                      TwoItemCase{"HighestSecond", 1, 1, 0, 2, 1, 0, 0, true, 0, 1}),
    [](const auto& info) { return info.param.name; });

TEST(BlendInterpolator, ThresholdDropsSmallWeightsAndRenormalises) {
  NiPointer<NiBlendFloatInterpolator> blend = new NiBlendFloatInterpolator(false, 0.2f, 3);
  blend->AddInterpInfo(FixedInterpolator::Float(0), 0.1f, 0);
  blend->AddInterpInfo(FixedInterpolator::Float(0), 0.45f, 0);
  blend->AddInterpInfo(FixedInterpolator::Float(0), 0.45f, 0);
  blend->ComputeNormalizedWeights();
  EXPECT_EQ(blend->GetNormalizedWeight(0), 0.0f);
  EXPECT_NEAR(blend->GetNormalizedWeight(1), 0.5f, 1e-6f);
  EXPECT_NEAR(blend->GetNormalizedWeight(2), 0.5f, 1e-6f);
}

TEST(BlendInterpolator, OnlyHighestWeightPicksLowestSlotOnTies) {
  NiPointer<NiBlendFloatInterpolator> blend = new NiBlendFloatInterpolator(false, 0.0f, 3);
  blend->SetOnlyUseHighestWeight(true);
  for (int i = 0; i < 3; ++i) blend->AddInterpInfo(FixedInterpolator::Float(0), 1.0f, 0);
  blend->ComputeNormalizedWeights();
  EXPECT_EQ(blend->GetNormalizedWeight(0), 1.0f);
  EXPECT_EQ(blend->GetNormalizedWeight(1), 0.0f);
  EXPECT_EQ(blend->GetNormalizedWeight(2), 0.0f);
  EXPECT_EQ(blend->GetHighestWeightedIndex(), 0);
}

TEST(BlendInterpolator, ArrayGrowsByTwoAndNeverPast254Slots) {
  NiPointer<NiBlendFloatInterpolator> blend = new NiBlendFloatInterpolator(false, 0.0f, 2);
  blend->AddInterpInfo(FixedInterpolator::Float(0), 1.0f);
  blend->AddInterpInfo(FixedInterpolator::Float(0), 1.0f);
  EXPECT_EQ(blend->AddInterpInfo(FixedInterpolator::Float(0), 1.0f), 2);
  EXPECT_EQ(blend->GetArraySize(), 4);

  std::uint32_t added = 3;
  while (blend->AddInterpInfo(FixedInterpolator::Float(0), 1.0f) != NiBlendInterpolator::INVALID_INDEX)
    ++added;
  EXPECT_EQ(added, 254u);
  EXPECT_EQ(blend->GetArraySize(), 254);
  EXPECT_EQ(blend->GetInterpCount(), 254);

  // With growth switched off a full array refuses at once.
  const std::uint8_t growBy = NiBlendInterpolator::GetArrayGrowBy();
  NiBlendInterpolator::SetArrayGrowBy(0);
  NiPointer<NiBlendFloatInterpolator> fixed = new NiBlendFloatInterpolator(false, 0.0f, 1);
  EXPECT_EQ(fixed->AddInterpInfo(FixedInterpolator::Float(0), 1.0f), 0);
  EXPECT_EQ(fixed->AddInterpInfo(FixedInterpolator::Float(0), 1.0f), NiBlendInterpolator::INVALID_INDEX);
  NiBlendInterpolator::SetArrayGrowBy(growBy);
  EXPECT_EQ(fixed->GetInterpCount(), 1);
}

TEST(BlendInterpolator, ABlendNeverHoldsItself) {
  NiPointer<NiBlendFloatInterpolator> outer = new NiBlendFloatInterpolator(false, 0.0f, 2);
  NiPointer<NiBlendFloatInterpolator> inner = new NiBlendFloatInterpolator(false, 0.0f, 2);
  EXPECT_EQ(outer->AddInterpInfo(outer, 1.0f), NiBlendInterpolator::INVALID_INDEX);
  EXPECT_EQ(outer->AddInterpInfo(inner, 1.0f), 0);
  EXPECT_EQ(inner->AddInterpInfo(outer, 1.0f), NiBlendInterpolator::INVALID_INDEX);
  EXPECT_EQ(outer->AddInterpInfo(nullptr, 1.0f), NiBlendInterpolator::INVALID_INDEX);
}

TEST(BlendInterpolator, AFileWhoseBlendHoldsItselfIsRefused) {
  NiPointer<NiBlendFloatInterpolator> blend = new NiBlendFloatInterpolator(false, 0.0f, 1);
  constexpr float kMarker = 123.456f;
  blend->AddInterpInfo(new NiFloatInterpolator(1.0f), kMarker);
  auto file = scenetools::SceneBuilder::Save({blend});
  ASSERT_EQ(scenetools::SceneBuilder::Load(file).size(), 1u);
  // The slot's link stands just before its weight; point it at the blend
  // itself (link 0, the first object saved).
  animtest::Bytes marker;
  animtest::F32(marker, kMarker);
  const auto at = std::search(file.begin(), file.end(), marker.begin(), marker.end());
  ASSERT_NE(at, file.end());
  const auto link = at - file.begin() - 4;
  for (int i = 0; i < 4; ++i) file[static_cast<std::size_t>(link + i)] = 0;
  EXPECT_TRUE(scenetools::SceneBuilder::Load(file).empty());
}

TEST(BlendInterpolator, RemovingOneOfTwoLeavesTheOtherAsSingle) {
  NiPointer<NiBlendFloatInterpolator> blend = new NiBlendFloatInterpolator(true, 0.0f, 2);
  NiPointer<FixedInterpolator> first = FixedInterpolator::Float(7);
  blend->AddInterpInfo(first, 1.0f);
  blend->AddInterpInfo(FixedInterpolator::Float(9), 1.0f);
  blend->SetTime(0.75f, 0);
  blend->RemoveInterpInfo(1);
  EXPECT_EQ(blend->GetSingleIdx(), 0);
  EXPECT_EQ(blend->GetSingleInterpolator(), first.Get());
  EXPECT_EQ(blend->GetSingleTime(), 0.75f);

  // Manager-controlled: the single item is evaluated at its own time.
  float value = 0.0f;
  EXPECT_TRUE(blend->Update(3.0f, nullptr, value));
  EXPECT_EQ(value, 7.0f);
  ASSERT_EQ(first->m_kTimes.size(), 1u);
  EXPECT_EQ(first->m_kTimes[0], 0.75f);
  EXPECT_EQ(blend->GetLastTime(), 3.0f);
}

TEST(BlendInterpolator, EmptyBlendAnswersFalseButRecordsTheTime) {
  NiPointer<NiBlendFloatInterpolator> blend = new NiBlendFloatInterpolator;
  float value = 5.0f;
  EXPECT_FALSE(blend->Update(2.0f, nullptr, value));
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(blend->GetLastTime(), 2.0f);
}

TEST(BlendInterpolator, FloatBlendAveragesAndDropsFailedItems) {
  NiPointer<NiBlendFloatInterpolator> blend = new NiBlendFloatInterpolator(false, 0.0f, 2);
  NiPointer<FixedInterpolator> second = FixedInterpolator::Float(4);
  blend->AddInterpInfo(FixedInterpolator::Float(2), 1.0f);
  blend->AddInterpInfo(second, 1.0f);
  float value = 0.0f;
  ASSERT_TRUE(blend->Update(1.0f, nullptr, value));
  EXPECT_FLOAT_EQ(value, 3.0f);
  second->m_bFails = true;
  ASSERT_TRUE(blend->Update(2.0f, nullptr, value));
  EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST(BlendInterpolator, BoolBlendAtOneHalfIsTrue) {
  NiPointer<NiBlendBoolInterpolator> blend = new NiBlendBoolInterpolator(false, 0.0f, 2);
  blend->AddInterpInfo(FixedInterpolator::Bool(true), 1.0f);
  blend->AddInterpInfo(FixedInterpolator::Bool(false), 1.0f);
  bool value = false;
  ASSERT_TRUE(blend->Update(1.0f, nullptr, value));
  EXPECT_TRUE(value);
  EXPECT_EQ(blend->GetCachedValue(), 1);
}

TEST(BlendInterpolator, OppositeQuaternionsBlendToTheFirst) {
  const NiQuaternion q = NiQuatTransform::Normalized(NiQuaternion(0.8f, 0.6f, 0.0f, 0.0f));
  NiQuatTransform a;
  a.m_kRotate = q;
  NiQuatTransform b;
  b.m_kRotate = -q;
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind == 0 ? "quaternion blend" : "transform blend");
    NiQuaternion result;
    if (kind == 0) {
      NiPointer<NiBlendQuaternionInterpolator> blend = new NiBlendQuaternionInterpolator(false, 0.0f, 2);
      blend->AddInterpInfo(FixedInterpolator::Transform(a), 1.0f);
      blend->AddInterpInfo(FixedInterpolator::Transform(b), 1.0f);
      ASSERT_TRUE(blend->Update(0.0f, nullptr, result));
    } else {
      NiPointer<NiBlendTransformInterpolator> blend = new NiBlendTransformInterpolator(false, 0.0f, 2);
      blend->AddInterpInfo(FixedInterpolator::Transform(a), 1.0f);
      blend->AddInterpInfo(FixedInterpolator::Transform(b), 1.0f);
      NiQuatTransform value;
      ASSERT_TRUE(blend->Update(0.0f, nullptr, value));
      result = value.m_kRotate;
    }
    EXPECT_NEAR(result.m_fW, q.m_fW, 1e-6f);
    EXPECT_NEAR(result.m_fX, q.m_fX, 1e-6f);
  }
}

TEST(BlendInterpolator, TransformPartsComeFromTheItemsThatGiveThem) {
  NiQuatTransform rotation;
  rotation.m_kRotate = NiQuaternion(0, 0, 0, 1);
  NiQuatTransform translation;
  translation.m_kTranslate = NiPoint3(2, 4, 6);
  NiPointer<NiBlendTransformInterpolator> blend = new NiBlendTransformInterpolator(false, 0.0f, 2);
  blend->AddInterpInfo(FixedInterpolator::Transform(rotation), 1.0f);
  blend->AddInterpInfo(FixedInterpolator::Transform(translation), 1.0f);
  NiQuatTransform value;
  ASSERT_TRUE(blend->Update(0.0f, nullptr, value));
  EXPECT_EQ(value.m_kTranslate, NiPoint3(2, 4, 6));
  EXPECT_EQ(value.m_kRotate, NiQuaternion(0, 0, 0, 1));
  EXPECT_FALSE(value.IsScaleValid());
}

TEST(BlendInterpolator, StoredFormRoundTripsAndManagerControlledKeepsSlotsEmpty) {
  NiPointer<NiBlendFloatInterpolator> blend = new NiBlendFloatInterpolator(false, 0.1f, 3);
  blend->AddInterpInfo(new NiFloatInterpolator(2.0f), 0.5f, 3, 0.5f);
  blend->AddInterpInfo(new NiFloatInterpolator(4.0f), 0.5f, 1, 1.0f);
  float value = 0.0f;
  ASSERT_TRUE(blend->Update(1.0f, nullptr, value));
  NiPointer<NiObject> copy = interptest::RoundTrip(blend);
  auto* floats = NiDynamicCast<NiBlendFloatInterpolator>(copy.Get());
  ASSERT_NE(floats, nullptr);
  EXPECT_TRUE(floats->IsEqualTo(blend));
  EXPECT_EQ(floats->GetInterpCount(), 2);
  EXPECT_EQ(floats->GetPriority(0), 3);
  float again = 0.0f;
  ASSERT_TRUE(floats->Update(1.0f, nullptr, again));
  EXPECT_FLOAT_EQ(again, value);
  NiPointer<NiObject> clone = blend->Clone();
  EXPECT_TRUE(clone->IsEqualTo(blend));

  NiPointer<NiBlendPoint3Interpolator> managed = new NiBlendPoint3Interpolator(true, 0.25f, 3);
  NiPointer<NiObject> loaded = interptest::RoundTrip(managed);
  auto* point3 = NiDynamicCast<NiBlendPoint3Interpolator>(loaded.Get());
  ASSERT_NE(point3, nullptr);
  EXPECT_TRUE(point3->GetManagerControlled());
  EXPECT_EQ(point3->GetArraySize(), 3);
  EXPECT_EQ(point3->GetWeightThreshold(), 0.25f);
  EXPECT_EQ(point3->GetInterpCount(), 0);
  EXPECT_EQ(point3->GetCachedValue(), NiQuatTransform::INVALID_POINT3);
  EXPECT_FALSE(point3->HasValidValue());
  EXPECT_TRUE(point3->IsEqualTo(managed));
}

}  // namespace
