// Actors: target sequences reached through the transitions of their
// description, events delivered when they happen, creation from files on
// another thread.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "AnimationTestSupport.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiConstTransformEvaluator.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/tools/SceneBuilder.h"

namespace {

using animtest::TextKeys;
using scenetools::SceneBuilder;
using ID = NiActorManager::SequenceID;

NiSequenceDataPtr Clip(const char* name, float duration, float x, NiTextKeyExtraData* keys) {
  NiSequenceDataPtr data = new NiSequenceData;
  data->SetName(NiFixedString(name));
  data->SetDuration(duration);
  auto* e = new NiConstTransformEvaluator(NiQuatTransform(NiPoint3(x, 0, 0), NiQuaternion::IDENTITY, 1.0f));
  e->SetIDTag(IDTag{NiFixedString("Bone"), NiFixedString(), NiFixedString("NiTransformController"),
                    NiFixedString(), NiFixedString()});
  data->AddEvaluator(e);
  data->SetTextKeys(keys);
  return data;
}

NiNodePtr Model() {
  NiNodePtr scene = SceneBuilder::MakeNode("Scene");
  NiNodePtr root = SceneBuilder::MakeNode("Root");
  scene->AttachChild(root);
  root->AttachChild(SceneBuilder::MakeNode("Bone"));
  return scene;
}

class Recorder : public NiActorManager::CallbackObject {
 public:
  struct Call {
    std::string kind;
    ID id;
    float current;
    float event;
  };
  void AnimActivated(NiActorManager*, ID id, float current, float event) override {
    m_kCalls.push_back({"activated", id, current, event});
  }
  void AnimDeactivated(NiActorManager*, ID id, float current, float event) override {
    m_kCalls.push_back({"deactivated", id, current, event});
  }
  void AnimCompleted(NiActorManager*, ID id, float current, float event) override {
    m_kCalls.push_back({"completed", id, current, event});
  }
  void TextKeyEvent(NiActorManager*, ID id, const NiFixedString& key, float current, float event) override {
    m_kCalls.push_back({std::string("key:") + static_cast<const char*>(key), id, current, event});
  }
  void EndOfSequence(NiActorManager*, ID id, float current, float event) override {
    m_kCalls.push_back({"end", id, current, event});
  }
  std::vector<Call> m_kCalls;
};

// Sequences 1 (idle), 2 (crouch) and 3 (hide); 1 -> 2 blends at idle's
// "go" key into crouch's "start", 1 -> 3 chains through 2, and 2 -> 3 and
// 2 -> 1 cross-fade.
struct Actor {
  NiKFMToolPtr tool = new NiKFMTool;
  NiNodePtr model = Model();
  NiActorManagerPtr actor;
  Actor() {
    tool->SetModelRootName("Root");
    for (ID id : {1u, 2u, 3u}) tool->AddSequence(id, "clips.kf", static_cast<std::int32_t>(id));
    tool->SetTransition(1, 2, NiKFMTool::TYPE_BLEND, 0.3f);
    tool->AddBlendPair(1, 2, "go", "start");
    tool->SetTransition(1, 3, NiKFMTool::TYPE_CHAIN, 0.0f);
    tool->AddChainInfo(1, 3, 2, NiKFMTool::kMaxDuration);
    tool->SetTransition(2, 3, NiKFMTool::TYPE_CROSSFADE, 0.1f);
    tool->SetTransition(2, 1, NiKFMTool::TYPE_CROSSFADE, 0.1f);
    actor = NiActorManager::CreateFromTool(tool, nullptr, false, false);
    EXPECT_TRUE(actor->SetModelRoot(model));
    EXPECT_TRUE(
        actor->AddSequenceData(1, Clip("idle", 2.0f, 1.0f, TextKeys({{0.0f, "start"}, {0.9f, "go"}}))));
    EXPECT_TRUE(actor->AddSequenceData(
        2, Clip("crouch", 1.0f, 2.0f, TextKeys({{0.0f, "start"}, {0.5f, "mid"}, {1.0f, "end"}}))));
    EXPECT_TRUE(actor->AddSequenceData(3, Clip("hide", 1.0f, 3.0f, nullptr)));
  }
  // One frame: the actor, then the scene's controller manager.
  void Frame(float time) {
    actor->Update(time);
    actor->GetControllerManager()->Update(time);
  }
};

TEST(ActorManager, TargetsNeedLoadedSequences) {
  Actor a;
  EXPECT_EQ(a.actor->GetControllerManager()->GetTarget(), a.model->GetAt(0));
  EXPECT_TRUE(a.actor->SetTargetAnimation(1));
  EXPECT_FALSE(a.actor->SetTargetAnimation(9));
  EXPECT_EQ(a.actor->GetTargetAnimation(), 1u);
  EXPECT_EQ(a.actor->FindSequenceID("crouch"), 2u);
  EXPECT_EQ(a.actor->FindSequenceID("nothing"), NiActorManager::INVALID_SEQUENCE_ID);
  a.Frame(0.0f);
  EXPECT_EQ(a.actor->GetCurrentAnimation(), 1u);
  // No transition from 3 back anywhere: an actor on 3 stays there.
  a.actor->UnloadSequence(1);
  EXPECT_EQ(a.actor->GetCurrentAnimation(), NiActorManager::INVALID_SEQUENCE_ID);
  EXPECT_EQ(a.actor->GetSequenceData(1), nullptr);
  EXPECT_FALSE(a.actor->SetTargetAnimation(1));
}

TEST(ActorManager, BlendWaitsForItsStartKey) {
  Actor a;
  Recorder recorder;
  a.actor->SetCallbackObject(&recorder);
  a.actor->RegisterCallback(NiActorManager::ANIM_COMPLETED, NiActorManager::ANY_SEQUENCE_ID);
  a.actor->SetTargetAnimation(1);
  a.Frame(0.0f);
  a.Frame(0.5f);
  ASSERT_TRUE(a.actor->SetTargetAnimation(2));
  a.Frame(0.5f);
  EXPECT_EQ(a.actor->GetTransitionState(), NiActorManager::BLENDING);
  EXPECT_FLOAT_EQ(a.actor->GetTransitionStartTime(), 0.9f);
  EXPECT_FLOAT_EQ(a.actor->GetTransitionEndTime(), 1.2f);
  EXPECT_EQ(a.actor->GetNextSequence(), nullptr);
  a.Frame(0.8f);
  EXPECT_EQ(a.actor->GetNextSequence(), nullptr);
  a.Frame(0.9f);
  ASSERT_NE(a.actor->GetNextSequence(), nullptr);
  EXPECT_FLOAT_EQ(a.actor->GetTransitionEndTime(), 1.2f);
  a.Frame(1.1f);
  EXPECT_EQ(a.actor->GetCurrentAnimation(), 1u);
  a.Frame(1.25f);
  EXPECT_EQ(a.actor->GetCurrentAnimation(), 2u);
  EXPECT_EQ(a.actor->GetTransitionState(), NiActorManager::NO_TRANSITION);
  ASSERT_FALSE(recorder.m_kCalls.empty());
  EXPECT_EQ(recorder.m_kCalls.back().kind, "completed");
  EXPECT_EQ(recorder.m_kCalls.back().id, 1u);
}

TEST(ActorManager, ChainPlaysEachIntermediateUntilJustBeforeItsEnd) {
  Actor a;
  a.actor->SetTargetAnimation(1);
  a.Frame(0.0f);
  a.actor->SetTargetAnimation(3);
  a.Frame(1.0f);
  EXPECT_EQ(a.actor->GetNextAnimation(), 2u);  // the first hop: 1 -> 2 (a blend at "go")
  float t = 1.0f;
  while (a.actor->GetCurrentAnimation() != 2u && t < 5.0f) a.Frame(t += 0.05f);
  ASSERT_EQ(a.actor->GetCurrentAnimation(), 2u);
  a.Frame(t += 0.05f);  // the stay is planned
  const float end = a.actor->GetCurrentSequence()->GetTimeOfTextKey("end", t);
  a.Frame(end - NiActorManager::kChainEndLead - 0.001f);
  EXPECT_EQ(a.actor->GetNextAnimation(), NiActorManager::INVALID_SEQUENCE_ID);
  const float step = end - NiActorManager::kChainEndLead + 0.001f;
  a.Frame(step);
  EXPECT_EQ(a.actor->GetNextAnimation(), 3u);
  EXPECT_EQ(a.actor->GetTransitionState(), NiActorManager::CROSSFADING);
  EXPECT_FLOAT_EQ(a.actor->GetTransitionStartTime(), step);
  a.Frame(step + 0.2f);
  EXPECT_EQ(a.actor->GetCurrentAnimation(), 3u);
  a.Frame(step + 0.3f);
  a.Frame(step + 0.4f);
  EXPECT_EQ(a.actor->GetCurrentAnimation(), 3u);
  EXPECT_EQ(a.actor->GetNextAnimation(), NiActorManager::INVALID_SEQUENCE_ID);
}

TEST(ActorManager, EventsAtTheUpdateTimeAreDeliveredInIt) {
  Actor a;
  Recorder recorder;
  a.actor->SetCallbackObject(&recorder);
  EXPECT_FALSE(a.actor->RegisterCallback(NiActorManager::TEXT_KEY_EVENT, 2));
  ASSERT_TRUE(a.actor->RegisterCallback(NiActorManager::TEXT_KEY_EVENT, 2, "start"));
  ASSERT_TRUE(a.actor->RegisterCallback(NiActorManager::TEXT_KEY_EVENT, 2, "mid"));
  ASSERT_TRUE(a.actor->RegisterCallback(NiActorManager::ANIM_ACTIVATED, 2));
  ASSERT_TRUE(a.actor->RegisterCallback(NiActorManager::END_OF_SEQUENCE, NiActorManager::ANY_SEQUENCE_ID));
  // A second equal registration replaces the first.
  ASSERT_TRUE(a.actor->RegisterCallback(NiActorManager::ANIM_ACTIVATED, 2));
  a.actor->SetTargetAnimation(2);
  a.Frame(5.0f);
  ASSERT_EQ(recorder.m_kCalls.size(), 2u);
  EXPECT_EQ(recorder.m_kCalls[0].kind, "activated");
  EXPECT_EQ(recorder.m_kCalls[1].kind, "key:start");
  EXPECT_FLOAT_EQ(recorder.m_kCalls[1].event, 5.0f);
  a.Frame(5.4f);
  EXPECT_EQ(recorder.m_kCalls.size(), 2u);
  EXPECT_FLOAT_EQ(a.actor->GetNextEventTime(), 5.5f);
  a.Frame(5.5f);
  ASSERT_EQ(recorder.m_kCalls.size(), 3u);
  EXPECT_EQ(recorder.m_kCalls[2].kind, "key:mid");
  a.Frame(6.1f);
  // The next cycle's "start" and the "end" of this one, both at 6.0, in
  // the order of their registrations; "mid" once only.
  ASSERT_EQ(recorder.m_kCalls.size(), 5u);
  EXPECT_EQ(recorder.m_kCalls[3].kind, "key:start");
  EXPECT_EQ(recorder.m_kCalls[4].kind, "end");
  EXPECT_FLOAT_EQ(recorder.m_kCalls[4].event, 6.0f);
  EXPECT_FLOAT_EQ(recorder.m_kCalls[4].current, 6.1f);
  a.actor->UnregisterCallback(NiActorManager::TEXT_KEY_EVENT, 2, "mid");
  const std::size_t before = recorder.m_kCalls.size();
  a.Frame(6.55f);
  a.Frame(6.6f);
  for (std::size_t i = before; i < recorder.m_kCalls.size(); ++i)
    EXPECT_NE(recorder.m_kCalls[i].kind, "key:mid");
}

void Line(animtest::Bytes& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back('\n');
}

bool WriteFile(const std::string& path, const animtest::Bytes& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

TEST(ActorManager, ActorsAreCreatedFromFilesOnAnyThread) {
  const std::string folder = ::testing::TempDir();
  ASSERT_TRUE(SceneBuilder::SaveFile({Model()}, (folder + "actor_model.nif").c_str()));
  NiSequenceDataPtr idle = Clip("idle", 2.0f, 1.0f, nullptr);
  NiSequenceDataPtr walk = Clip("walk", 1.0f, 4.0f, nullptr);
  ASSERT_TRUE(SceneBuilder::SaveFile({idle, walk}, (folder + "actor_clips.kf").c_str()));
  animtest::Bytes kfm;
  Line(kfm, ";Keldmoor KFM File Version 2.5.0.0b");
  kfm.push_back(1);
  animtest::Text(kfm, "actor_model.nif");
  animtest::Text(kfm, "Root");
  for (int i = 0; i < 4; ++i) animtest::U32(kfm, 0);
  animtest::U32(kfm, 2);
  for (const char* name : {"idle", "walk"}) {
    animtest::U32(kfm, name[0] == 'i' ? 1 : 2);
    animtest::Text(kfm, "actor_clips.kf");
    animtest::Text(kfm, name);
    animtest::U32(kfm, 0);
  }
  animtest::U32(kfm, 0);
  ASSERT_TRUE(WriteFile(folder + "actor.kfm", kfm));
  animtest::Bytes missingModel = kfm;
  missingModel[std::string(";Keldmoor KFM File Version 2.5.0.0b\n").size() + 5] = 'X';
  ASSERT_TRUE(WriteFile(folder + "actor_nomodel.kfm", missingModel));

  const std::string path = folder + "actor.kfm";
  NiActorManagerPtr fromThread;
  std::thread loader([&] { fromThread = NiActorManager::Create(path.c_str()); });
  NiActorManagerPtr fromMain = NiActorManager::Create(path.c_str());
  loader.join();
  for (NiActorManager* actor : {fromThread.Get(), fromMain.Get()}) {
    ASSERT_NE(actor, nullptr);
    EXPECT_NE(actor->GetSequenceData(1), nullptr);
    ASSERT_NE(actor->GetSequenceData(2), nullptr);
    EXPECT_STREQ(actor->GetSequenceData(2)->GetName(), "walk");
    ASSERT_TRUE(actor->SetTargetAnimation(2));
    actor->Update(0.0f);
    actor->GetControllerManager()->Update(0.0f);
    auto* bone =
        NiDynamicCast<NiAVObject>(actor->GetControllerManager()->GetObjectPalette()->GetAVObject("Bone"));
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->GetTranslate(), NiPoint3(4, 0, 0));
  }
  EXPECT_EQ(NiActorManager::Create((folder + "actor_nomodel.kfm").c_str()), nullptr);
  EXPECT_EQ(NiActorManager::Create((folder + "no_such_actor.kfm").c_str()), nullptr);
  for (const char* file : {"actor_model.nif", "actor_clips.kf", "actor.kfm", "actor_nomodel.kfm"})
    std::remove((folder + file).c_str());
}

}  // namespace
