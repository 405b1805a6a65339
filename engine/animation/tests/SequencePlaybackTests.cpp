// Controller sequences on a controller manager: time base, ease and
// transitions, blends and morphs, text-key times, choosing and applying
// poses, accumulation roots, pooling and loading.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AnimationTestSupport.h"
#include "engine/animation/NiConstTransformEvaluator.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiSequenceData.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/tools/SceneBuilder.h"

namespace {

using animtest::TextKeys;
using scenetools::SceneBuilder;
using State = NiControllerSequence::AnimState;
constexpr float INVALID = NiControllerSequence::INVALID;

NiConstTransformEvaluator* PoseOf(const char* object, const NiPoint3& translate) {
  auto* e = new NiConstTransformEvaluator(NiQuatTransform(translate, NiQuaternion::IDENTITY, 1.0f));
  e->SetIDTag(IDTag{NiFixedString(object), NiFixedString(), NiFixedString("NiTransformController"),
                    NiFixedString(), NiFixedString()});
  return e;
}

// A clip posing "Bone" (and any other objects given) at a translation.
NiSequenceDataPtr Clip(const char* name, float duration, NiSequenceData::CycleType cycle,
                       const NiPoint3& translate, NiTextKeyExtraData* keys = nullptr,
                       std::vector<const char*> objects = {"Bone"}) {
  NiSequenceDataPtr data = new NiSequenceData;
  data->SetName(NiFixedString(name));
  data->SetDuration(duration);
  data->SetCycleType(cycle);
  for (const char* object : objects) data->AddEvaluator(PoseOf(object, translate));
  data->SetTextKeys(keys);
  return data;
}

// "Root" with a child "Bone".
struct Character {
  NiNodePtr root = SceneBuilder::MakeNode("Root");
  NiNodePtr bone = SceneBuilder::MakeNode("Bone");
  NiControllerManagerPtr manager;
  explicit Character(bool cumulative = false) {
    root->AttachChild(bone);
    manager = new NiControllerManager(root, cumulative);
  }
  NiSequenceData* Add(NiSequenceDataPtr data) {
    EXPECT_TRUE(manager->AddSequenceData(data));
    return data;
  }
};

class RecordingCallback : public NiSequenceData::ActivationCallback {
 public:
  void ActivationChanged(NiObject* sequence, std::uint32_t state) override {
    m_kCalls.emplace_back(static_cast<NiControllerSequence*>(sequence), state);
  }
  std::vector<std::pair<NiControllerSequence*, std::uint32_t>> m_kCalls;
};

TEST(ControllerSequence, LocalTimeStartsAtFirstUpdateAndIntegratesFrequency) {
  Character c;
  NiSequenceData* data = c.Add(Clip("walk", 10.0f, NiSequenceData::LOOP, NiPoint3(1, 0, 0)));
  NiControllerSequence* s = c.manager->ActivateSequence(data);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetState(), State::STATE_PLAYING);
  EXPECT_EQ(s->GetSerial(), 1u);
  c.manager->Update(10.0f);
  EXPECT_FLOAT_EQ(s->GetLastScaledTime(), 0.0f);
  c.manager->Update(12.0f);
  s->SetFrequency(2.0f);
  c.manager->Update(12.5f);
  EXPECT_FLOAT_EQ(s->GetLastScaledTime(), 3.0f);
  c.manager->Update(13.0f);
  EXPECT_FLOAT_EQ(s->GetLastScaledTime(), 4.0f);
  // Past the end a loop wraps.
  c.manager->Update(17.0f);
  EXPECT_FLOAT_EQ(s->GetLastScaledTime(), 2.0f);
}

TEST(ControllerSequence, ScaleTimeWrapsLoopsAndClampsHeldEnds) {
  struct Case {
    NiSequenceData::CycleType cycle;
    float updateAt;
    float scaled;
  };
  const Case cases[] = {{NiSequenceData::LOOP, 12.5f, 2.5f},
                        {NiSequenceData::LOOP, 21.0f, 1.0f},
                        {NiSequenceData::CLAMP, 10.5f, 0.5f},
                        {NiSequenceData::CLAMP, 30.0f, 1.0f},
                        {NiSequenceData::LOOP, 11.0f, 1.0f}};
  for (const Case& k : cases) {
    Character c;
    const float duration = k.cycle == NiSequenceData::CLAMP ? 1.0f : 10.0f;
    NiSequenceData* data = c.Add(Clip("clip", duration, k.cycle, NiPoint3(0, 1, 0)));
    NiControllerSequence* s = c.manager->ActivateSequence(data);
    ASSERT_NE(s, nullptr);
    c.manager->Update(10.0f);
    c.manager->Update(k.updateAt);
    EXPECT_FLOAT_EQ(s->GetLastScaledTime(), k.scaled) << k.cycle << " at " << k.updateAt;
  }
}

TEST(ControllerSequence, EaseInRisesThenPlaysAndEaseOutEndsInactive) {
  Character c;
  NiSequenceData* data = c.Add(Clip("wave", 4.0f, NiSequenceData::LOOP, NiPoint3(0, 0, 1)));
  NiControllerSequencePtr s = c.manager->ActivateSequence(data, 0, 1.0f, 0.5f);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetState(), State::STATE_EASE_IN);
  c.manager->Update(10.0f);
  EXPECT_FLOAT_EQ(s->GetEaseSpinner(), 0.0f);
  c.manager->Update(10.25f);
  EXPECT_FLOAT_EQ(s->GetEaseSpinner(), 0.5f);
  EXPECT_EQ(s->GetState(), State::STATE_EASE_IN);
  c.manager->Update(10.5f);
  EXPECT_EQ(s->GetState(), State::STATE_PLAYING);
  EXPECT_FLOAT_EQ(s->GetEaseSpinner(), 1.0f);
  EXPECT_TRUE(s->Deactivate(1.0f, false, false, true));
  EXPECT_EQ(s->GetState(), State::STATE_EASE_OUT);
  c.manager->Update(11.0f);
  c.manager->Update(11.75f);
  EXPECT_FLOAT_EQ(s->GetEaseSpinner(), 0.25f);
  c.manager->Update(12.0f);
  EXPECT_EQ(s->GetState(), State::STATE_INACTIVE);
  EXPECT_FALSE(s->Deactivate(0.0f, false, false, true));
  // Still held here, so it stays in the manager's list.
  EXPECT_EQ(c.manager->GetActiveSequenceCount(), 1u);
}

TEST(ControllerSequence, SilentStopAndRestartKeepsTheLocalTimeRunning) {
  Character c;
  NiSequenceData* data = c.Add(Clip("run", 10.0f, NiSequenceData::LOOP, NiPoint3(2, 0, 0)));
  NiControllerSequencePtr s = c.manager->ActivateSequence(data);
  c.manager->Update(0.0f);
  c.manager->Update(3.0f);
  ASSERT_TRUE(s->Deactivate(0.0f, false, false, false));
  ASSERT_TRUE(s->Activate(0, 1.0f, 0.0f, nullptr, INVALID, false, false));
  c.manager->Update(4.0f);
  EXPECT_FLOAT_EQ(s->GetLastScaledTime(), 4.0f);
  // Refusals change nothing.
  EXPECT_FALSE(s->Activate(0, 1.0f, 0.0f, nullptr, INVALID, false, false));
}

TEST(ControllerSequence, TimeOfTextKeyLooksIntoTheNextCycle) {
  Character c;
  NiSequenceData* loop =
      c.Add(Clip("loop", 2.0f, NiSequenceData::LOOP, NiPoint3(), TextKeys({{0.5f, "hit"}, {1.8f, "step"}})));
  NiSequenceData* clamp = c.Add(
      Clip("clamp", 2.0f, NiSequenceData::CLAMP, NiPoint3(), TextKeys({{0.5f, "hit"}, {1.8f, "step"}})));
  NiControllerSequencePtr a = c.manager->ActivateSequence(loop);
  NiControllerSequencePtr b = c.manager->ActivateSequence(clamp);
  c.manager->Update(100.0f);
  c.manager->Update(101.5f);
  ASSERT_FLOAT_EQ(a->GetLastScaledTime(), 1.5f);
  EXPECT_FLOAT_EQ(a->GetTimeOfTextKey("hit", 101.5f), 102.5f);
  EXPECT_FLOAT_EQ(a->GetTimeOfTextKey("step", 101.5f), 101.8f);
  EXPECT_EQ(b->GetTimeOfTextKey("hit", 101.5f), INVALID);
  EXPECT_FLOAT_EQ(b->GetTimeOfTextKey("step", 101.5f), 101.8f);
  EXPECT_EQ(a->GetTimeOfTextKey("missing", 101.5f), INVALID);
  EXPECT_FLOAT_EQ(a->FindTextKeyTime("step"), 1.8f);
}

TEST(ControllerSequence, MorphNeedsCommonMorphKeys) {
  Character c;
  NiSequenceData* walk = c.Add(Clip("walk", 2.0f, NiSequenceData::LOOP, NiPoint3(1, 0, 0),
                                    TextKeys({{0.0f, "morph:left"}, {1.0f, "morph:right"}})));
  NiSequenceData* run = c.Add(Clip("run", 1.0f, NiSequenceData::LOOP, NiPoint3(2, 0, 0),
                                   TextKeys({{0.0f, "morph:left"}, {0.5f, "morph:right"}})));
  NiSequenceData* idle = c.Add(Clip("idle", 3.0f, NiSequenceData::LOOP, NiPoint3(3, 0, 0),
                                    TextKeys({{0.0f, "start"}, {3.0f, "end"}})));
  RecordingCallback callback;
  idle->AddActivationCallback(&callback, nullptr);

  NiControllerSequencePtr source = c.manager->ActivateSequence(walk);
  c.manager->Update(0.0f);
  c.manager->Update(0.5f);
  EXPECT_EQ(source->StartMorph(idle, 0.5f, 0, 1.0f, 1.0f, -1.0f), nullptr);
  EXPECT_EQ(source->GetState(), State::STATE_INACTIVE);
  ASSERT_EQ(callback.m_kCalls.size(), 2u);  // activated, then deactivated
  EXPECT_EQ(callback.m_kCalls.back().second, State::STATE_INACTIVE);

  ASSERT_TRUE(source->Activate(0, 1.0f, 0.0f, nullptr, INVALID, false, false));
  c.manager->Update(1.0f);
  NiControllerSequence* dest = source->StartMorph(run, 0.5f, 0, 1.0f, 1.0f, -1.0f);
  ASSERT_NE(dest, nullptr);
  EXPECT_EQ(source->GetState(), State::STATE_MORPH_OUT);
  EXPECT_EQ(source->GetPartner(), dest);
  c.manager->Update(1.25f);
  EXPECT_EQ(source->GetState(), State::STATE_TRANSITION_OUT);
  EXPECT_EQ(dest->GetState(), State::STATE_TRANSITION_IN);
  EXPECT_FLOAT_EQ(dest->GetTransitionSpinner() + source->GetTransitionSpinner(), 1.0f);
  c.manager->Update(2.0f);
  EXPECT_EQ(source->GetState(), State::STATE_INACTIVE);
  EXPECT_EQ(dest->GetState(), State::STATE_PLAYING);
  // A sequence cannot be its own partner's partner.
  EXPECT_FALSE(dest->IsInPartnerChain(source));
}

TEST(ControllerSequence, BlendHoldsBothFramesUntilTheTransitionEnds) {
  Character c;
  NiSequenceData* idle = c.Add(Clip("idle", 4.0f, NiSequenceData::LOOP, NiPoint3(1, 0, 0)));
  NiSequenceData* jump =
      c.Add(Clip("jump", 4.0f, NiSequenceData::CLAMP, NiPoint3(5, 0, 0), TextKeys({{1.5f, "takeoff"}})));
  NiControllerSequencePtr source = c.manager->ActivateSequence(idle);
  c.manager->Update(0.0f);
  c.manager->Update(1.0f);
  NiControllerSequencePtr dest = source->StartBlend(jump, 0.5f, "takeoff", 0, 1.0f, 1.0f, nullptr, -1.0f);
  ASSERT_NE(dest, nullptr);
  EXPECT_EQ(source->GetState(), State::STATE_TRANSITION_OUT);
  EXPECT_TRUE(source->GetHoldDestFrame());
  EXPECT_EQ(dest->GetState(), State::STATE_TRANSITION_IN);
  // Transitions run from the sequences' next update.
  c.manager->Update(1.0f);
  c.manager->Update(1.25f);
  EXPECT_FLOAT_EQ(source->GetLastScaledTime(), 1.0f);
  EXPECT_FLOAT_EQ(dest->GetLastScaledTime(), 1.5f);
  EXPECT_FLOAT_EQ(dest->GetTransitionSpinner(), 0.5f);
  EXPECT_EQ(c.manager->GetLastPoseSequenceCount(), 2u);
  // The blend of (1,0,0) and (5,0,0) at equal weights.
  EXPECT_FLOAT_EQ(c.bone->GetTranslate().x, 3.0f);
  c.manager->Update(1.5f);
  EXPECT_EQ(dest->GetState(), State::STATE_PLAYING);
  EXPECT_EQ(source->GetState(), State::STATE_INACTIVE);
  c.manager->Update(2.0f);
  EXPECT_FLOAT_EQ(dest->GetLastScaledTime(), 2.0f);
  EXPECT_FLOAT_EQ(c.bone->GetTranslate().x, 5.0f);
  source->Deactivate(0.0f, false, false, true);
  EXPECT_EQ(source->StartBlend(jump, 0.5f, 0.0f, 0, 1.0f, 1.0f, nullptr, -1.0f), nullptr);
}

TEST(ControllerManager, CrossFadeRunsBothAndRefusesInactiveSources) {
  Character c;
  NiSequenceData* a = c.Add(Clip("a", 2.0f, NiSequenceData::LOOP, NiPoint3(0, 2, 0)));
  NiSequenceData* b = c.Add(Clip("b", 2.0f, NiSequenceData::LOOP, NiPoint3(0, 4, 0)));
  NiControllerSequencePtr from = c.manager->ActivateSequence(a);
  c.manager->Update(0.0f);
  NiControllerSequencePtr to = c.manager->CrossFade(from, b, 1.0f);
  ASSERT_NE(to, nullptr);
  EXPECT_EQ(from->GetState(), State::STATE_TRANSITION_OUT);
  EXPECT_EQ(to->GetState(), State::STATE_TRANSITION_IN);
  c.manager->Update(0.0f);
  c.manager->Update(0.5f);
  EXPECT_FLOAT_EQ(from->GetLastScaledTime(), 0.5f);
  EXPECT_FLOAT_EQ(to->GetLastScaledTime(), 0.5f);
  EXPECT_FLOAT_EQ(c.bone->GetTranslate().y, 3.0f);
  c.manager->Update(1.0f);
  EXPECT_EQ(from->GetState(), State::STATE_INACTIVE);
  EXPECT_EQ(c.manager->CrossFade(from, a, 1.0f), nullptr);
  // Data the manager does not hold is refused.
  NiSequenceDataPtr stranger = Clip("x", 1.0f, NiSequenceData::LOOP, NiPoint3());
  EXPECT_EQ(c.manager->ActivateSequence(stranger), nullptr);
}

TEST(ControllerManager, SingleSequenceIsAppliedFromItsOwnPoseBuffer) {
  Character c;
  NiSequenceData* data = c.Add(Clip("pose", 1.0f, NiSequenceData::LOOP, NiPoint3(7, 8, 9)));
  NiControllerSequence* s = c.manager->ActivateSequence(data);
  ASSERT_NE(s, nullptr);
  c.manager->Update(0.0f);
  EXPECT_EQ(c.manager->GetLastPoseSequenceCount(), 1u);
  EXPECT_EQ(c.bone->GetTranslate(), NiPoint3(7, 8, 9));
  EXPECT_TRUE(c.bone->GetAlwaysAnimated());
  // The blender's own buffer was never filled.
  EXPECT_EQ(c.manager->GetPoseBlender()->GetOutputPoseBuffer()->GetNumValidItems(), 0u);
}

TEST(ControllerManager, ChoosesTwoPriorityLevelsOnlyWhileTheTopEasesIn) {
  Character c;
  NiSequenceData* top = c.Add(Clip("top", 5.0f, NiSequenceData::LOOP, NiPoint3(10, 0, 0)));
  NiSequenceData* low = c.Add(Clip("low", 5.0f, NiSequenceData::LOOP, NiPoint3(0, 0, 0)));
  NiSequenceData* lowest = c.Add(Clip("lowest", 5.0f, NiSequenceData::LOOP, NiPoint3(0, 50, 0)));
  NiControllerSequencePtr third = c.manager->ActivateSequence(lowest, 0);
  NiControllerSequencePtr second = c.manager->ActivateSequence(low, 1);
  NiControllerSequencePtr first = c.manager->ActivateSequence(top, 2, 1.0f, 1.0f);
  c.manager->Update(0.0f);
  c.manager->Update(0.4f);
  ASSERT_FLOAT_EQ(first->GetEaseSpinner(), 0.4f);
  EXPECT_EQ(c.manager->GetLastPoseSequenceCount(), 2u);
  EXPECT_EQ(c.manager->GetActiveSequenceAt(0), first);
  EXPECT_EQ(c.manager->GetActiveSequenceAt(2), third);
  EXPECT_NEAR(c.bone->GetTranslate().x, 4.0f, 1e-5f);
  EXPECT_FLOAT_EQ(c.bone->GetTranslate().y, 0.0f);
  c.manager->Update(1.0f);
  EXPECT_FLOAT_EQ(first->GetEaseSpinner(), 1.0f);
  EXPECT_EQ(c.manager->GetLastPoseSequenceCount(), 1u);
  EXPECT_FLOAT_EQ(c.bone->GetTranslate().x, 10.0f);
}

TEST(ControllerManager, InactiveSequencesArePooledOnceNobodyHoldsThem) {
  Character c;
  NiSequenceData* data = c.Add(Clip("clip", 1.0f, NiSequenceData::LOOP, NiPoint3(1, 1, 1)));
  NiControllerSequence* s = c.manager->ActivateSequence(data);
  c.manager->Update(0.0f);
  s->Deactivate(0.0f, false, false, true);
  c.manager->Update(0.1f);
  EXPECT_EQ(c.manager->GetActiveSequenceCount(), 0u);
  EXPECT_EQ(c.manager->GetPoolCount(), 1u);
  NiControllerSequence* again = c.manager->ActivateSequence(data);
  EXPECT_EQ(again, s);
  EXPECT_EQ(again->GetSerial(), 2u);
  EXPECT_EQ(c.manager->GetPoolCount(), 0u);
  c.manager->SetPoolLimit(0);
  again->Deactivate(0.0f, false, false, true);
  c.manager->Update(0.2f);
  EXPECT_EQ(c.manager->GetPoolCount(), 0u);
  EXPECT_EQ(c.manager->GetActiveSequenceCount(), 0u);
}

TEST(ControllerManager, AccumulationRootNeedsANonAccumChild) {
  // No " NonAccum" child: not cumulative even when asked.
  Character plain(true);
  EXPECT_FALSE(plain.manager->GetCumulative());
  EXPECT_EQ(NiControllerManager::FindAccumRoot(plain.root), nullptr);

  NiNodePtr scene = SceneBuilder::MakeNode("Scene");
  NiNodePtr root = SceneBuilder::MakeNode("Bip01", NiPoint3(1, 2, 3), 2.0f);
  NiMatrix3 turn;
  turn.MakeRotation(1.5707963f, NiPoint3(0, 0, 1));
  root->SetRotate(turn);
  NiNodePtr child = SceneBuilder::MakeNode("Bip01 NonAccum");
  scene->AttachChild(root);
  root->AttachChild(child);
  EXPECT_EQ(NiControllerManager::FindAccumRoot(scene), root);
  NiControllerManagerPtr manager = new NiControllerManager(scene, true, nullptr, true);
  EXPECT_TRUE(manager->GetCumulative());
  EXPECT_EQ(manager->GetPoseHandler()->GetAccumRoot(), root);
  EXPECT_EQ(root->GetTranslate(), NiPoint3(0, 0, 0));
  EXPECT_EQ(root->GetScale(), 1.0f);
  EXPECT_EQ(root->GetRotate(), NiMatrix3::IDENTITY);
  EXPECT_EQ(child->GetTranslate(), NiPoint3(1, 2, 3));
  EXPECT_EQ(child->GetScale(), 2.0f);
  EXPECT_EQ(child->GetRotate(), turn);
  EXPECT_EQ(manager->GetPoseBinding()->GetAccumRootName(), root->GetName());
}

TEST(ControllerManager, SlotsOfMissingObjectsStayUnresolved) {
  Character c;
  NiSequenceData* data =
      c.Add(Clip("clip", 1.0f, NiSequenceData::LOOP, NiPoint3(4, 4, 4), nullptr, {"Bone", "Nowhere"}));
  NiMultiTargetPoseHandler* handler = c.manager->GetPoseHandler();
  ASSERT_EQ(handler->GetTargetCount(), c.manager->GetPoseBinding()->GetNumTotalBindings());
  std::uint32_t unresolved = 0;
  for (std::uint32_t i = 0; i < handler->GetTargetCount(); ++i) {
    const auto& target = handler->GetTargetAt(i);
    if (target.m_sLOD == NiMultiTargetPoseHandler::UNRESOLVED_LOD) {
      ++unresolved;
      EXPECT_EQ(target.m_pkTarget, nullptr);
    } else {
      EXPECT_EQ(target.m_pkTarget, c.bone);
      EXPECT_EQ(target.m_usIndex, NiMultiTargetPoseHandler::TRANSFORM_INDEX);
    }
  }
  EXPECT_EQ(unresolved, 3u);  // scale, translation and rotation of "Nowhere"
  c.manager->ActivateSequence(data);
  c.manager->Update(0.0f);
  EXPECT_EQ(c.bone->GetTranslate(), NiPoint3(4, 4, 4));
}

TEST(ControllerManager, LoadedManagerIsSetUpBeforeItsDataAreAdded) {
  Character c;
  c.Add(Clip("walk", 2.0f, NiSequenceData::LOOP, NiPoint3(6, 0, 0)));
  c.Add(Clip("run", 1.0f, NiSequenceData::CLAMP, NiPoint3(0, 6, 0)));
  NiSequenceDataPtr temporary = Clip("temp", 1.0f, NiSequenceData::LOOP, NiPoint3());
  temporary->SetAccumFlags(NiSequenceData::TEMP_DATA);
  c.Add(temporary);
  std::uint32_t error = 0;
  auto loaded = SceneBuilder::Load(SceneBuilder::Save({c.root}), &error);
  ASSERT_EQ(loaded.size(), 1u) << error;
  auto* root = NiDynamicCast<NiNode>(loaded[0].Get());
  ASSERT_NE(root, nullptr);
  NiControllerManager* manager = NiControllerManager::FindControllerManager(root);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetTarget(), root);
  ASSERT_NE(manager->GetPoseHandler(), nullptr);
  ASSERT_NE(manager->GetPoseBlender(), nullptr);
  EXPECT_EQ(manager->GetSequenceDataCount(), 2u);
  NiSequenceData* run = manager->GetSequenceDataByName("run");
  ASSERT_NE(run, nullptr);
  NiControllerSequence* s = manager->ActivateSequence(run);
  ASSERT_NE(s, nullptr);
  manager->Update(0.0f);
  auto* bone = NiDynamicCast<NiNode>(root->GetAt(0));
  ASSERT_NE(bone, nullptr);
  EXPECT_EQ(bone->GetTranslate(), NiPoint3(0, 6, 0));
}

}  // namespace
