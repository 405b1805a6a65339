// Time controllers: scaled time by cycle type, the skip test, starting and
// stopping subtrees, the chain in files, copies and debug strings.
#include "engine/main/scene/NiTimeController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneTestTypes.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::SceneBuilder;

struct ScaledCase {
  const char* what;
  NiTimeController::CycleType cycle;
  NiTimeController::AnimType anim;
  bool backwards;
  float lo;
  float hi;
  float frequency;
  float phase;
  float time;
  float expected;
};

TEST(TimeController, CycleTypesMapApplicationTimeToControllerTime) {
  const float unset = NiTimeController::kInvalidTime;
  const ScaledCase cases[] = {
      {"loop wraps", NiTimeController::LOOP, NiTimeController::APP_TIME, false, 0, 2, 1, 0, 2.5f, 0.5f},
      {"loop below the range", NiTimeController::LOOP, NiTimeController::APP_TIME, false, 1, 3, 1, 0, -0.5f,
       1.5f},
      {"loop of an empty span", NiTimeController::LOOP, NiTimeController::APP_TIME, false, 2, 2, 1, 0, 7, 2},
      {"reverse comes back", NiTimeController::REVERSE, NiTimeController::APP_TIME, false, 1, 3, 1, 0, 3.5f,
       1.5f},
      {"reverse going up", NiTimeController::REVERSE, NiTimeController::APP_TIME, false, 0, 2, 1, 0, 1.5f,
       1.5f},
      {"clamp above", NiTimeController::CLAMP, NiTimeController::APP_TIME, false, 0, 2, 1, 0, 5, 2},
      {"clamp below", NiTimeController::CLAMP, NiTimeController::APP_TIME, false, 1, 2, 1, 0, 0.5f, 1},
      {"frequency and phase", NiTimeController::CLAMP, NiTimeController::APP_TIME, false, 0, 10, 2, 0.5f, 2,
       4.5f},
      {"app init starts at zero", NiTimeController::CLAMP, NiTimeController::APP_INIT, false, 0, 10, 1, 0.25f,
       7, 0.25f},
      {"play backwards", NiTimeController::CLAMP, NiTimeController::APP_TIME, true, 0, 2, 1, 0, 0.5f, 1.5f},
      {"no key range", NiTimeController::LOOP, NiTimeController::APP_TIME, false, NiTimeController::kMaxTime,
       unset, 1, 0, 3, unset},
  };
  for (const ScaledCase& c : cases) {
    NiPointer<TestController> controller = new TestController;
    controller->SetCycleType(c.cycle);
    controller->SetAnimType(c.anim);
    controller->SetPlayBackwards(c.backwards);
    controller->SetBeginKeyTime(c.lo);
    controller->SetEndKeyTime(c.hi);
    controller->SetFrequency(c.frequency);
    controller->SetPhase(c.phase);
    EXPECT_FLOAT_EQ(controller->ComputeScaledTime(c.time), c.expected) << c.what;
  }
}

TEST(TimeController, TheMemoTellsPlayDirectionsApart) {
  NiPointer<TestController> forward = new TestController;
  NiPointer<TestController> backward = new TestController;
  for (TestController* controller : {forward.Get(), backward.Get()}) {
    controller->SetBeginKeyTime(0);
    controller->SetEndKeyTime(2);
  }
  backward->SetPlayBackwards(true);
  EXPECT_FLOAT_EQ(forward->ComputeScaledTime(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(backward->ComputeScaledTime(0.5f), 1.5f);
}

TEST(TimeController, TimeAccumulatesBetweenComputations) {
  NiPointer<TestController> controller = new TestController;
  controller->SetFrequency(0.5f);
  EXPECT_FLOAT_EQ(controller->ComputeScaledTime(2.0f), 1.0f);
  EXPECT_FLOAT_EQ(controller->ComputeScaledTime(6.0f), 3.0f);
  EXPECT_EQ(controller->GetLastTime(), 6.0f);
  // A start begins the accumulation again; an APP_INIT controller takes its
  // start time then.
  controller->SetAnimType(NiTimeController::APP_INIT);
  controller->Start(10.0f);
  EXPECT_EQ(controller->GetStartTime(), 10.0f);
  EXPECT_FLOAT_EQ(controller->ComputeScaledTime(12.0f), 0.0f);
  EXPECT_FLOAT_EQ(controller->ComputeScaledTime(14.0f), 1.0f);
  controller->Stop();
  EXPECT_FALSE(controller->GetActive());
  EXPECT_EQ(controller->GetStartTime(), NiTimeController::kInvalidTime);
}

TEST(TimeController, UpdatesAreSkippedWhenNothingChanged) {
  NiPointer<TestController> controller = new TestController;
  controller->Update(1.0f);
  controller->Update(1.0f);
  EXPECT_EQ(controller->m_iUpdates, 1);
  controller->SetForceUpdate(true);
  controller->Update(1.0f);
  EXPECT_EQ(controller->m_iUpdates, 2);
  EXPECT_FALSE(controller->GetForceUpdate());
  // A clamped time that stays the same is skipped too.
  controller->Update(150.0f);
  controller->Update(160.0f);
  EXPECT_EQ(controller->m_iUpdates, 3);
  controller->SetActive(false);
  controller->Update(20.0f);
  EXPECT_EQ(controller->m_iUpdates, 3);
  // Without scaled-time computation only the time is compared.
  controller->SetActive(true);
  controller->SetComputeScaledTime(false);
  controller->Update(170.0f);
  controller->Update(180.0f);
  EXPECT_EQ(controller->m_iUpdates, 5);
}

TEST(TimeController, SubtreesStartAndStopTogether) {
  SceneTestClasses classes;
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr child = SceneBuilder::MakeNode("child");
  root->AttachChild(child);
  NiPointer<TestProperty> property = new TestProperty;
  child->AttachProperty(property);
  NiPointer<TestController> a = new TestController;
  NiPointer<TestController> b = new TestController;
  NiPointer<TestController> c = new TestController;
  a->SetTarget(root);
  b->SetTarget(child);
  c->SetTarget(property);
  NiTimeController::StopAllInTree(root);
  EXPECT_FALSE(a->GetActive());
  EXPECT_FALSE(b->GetActive());
  EXPECT_FALSE(c->GetActive());
  c->SetAnimType(NiTimeController::APP_INIT);
  NiTimeController::StartAllInTreeAt(root, 4.0f);
  EXPECT_TRUE(a->GetActive());
  EXPECT_TRUE(b->GetActive());
  EXPECT_TRUE(c->GetActive());
  EXPECT_EQ(c->GetStartTime(), 4.0f);
  NiTimeController::StopAllInTree(root);
  NiTimeController::StartAllInTree(root);
  EXPECT_EQ(c->GetStartTime(), NiTimeController::kInvalidTime);
}

TEST(TimeController, ChainsSaveWithoutControllersThatAreNotStreamed) {
  SceneTestClasses classes;
  NiNodePtr node = SceneBuilder::MakeNode("animated");
  NiPointer<TestController> a = new TestController;
  NiPointer<TestController> b = new TestController;
  NiPointer<TestController> c = new TestController;
  b->m_bStreamable = false;
  c->SetPhase(3.0f);
  c->SetTarget(node);
  b->SetTarget(node);
  a->SetTarget(node);  // chain a, b, c
  const scenetools::Bytes file = SceneBuilder::Save({node});
  // The file holds the node, a and c: the object count after the header
  // line, version, byte order and user version.
  const std::size_t count =
      static_cast<std::size_t>(std::find(file.begin(), file.end(), '\n') - file.begin()) + 10;
  EXPECT_EQ(file[count], 3);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  NiTimeController* first = static_cast<NiNode*>(loaded[0].Get())->GetControllers();
  ASSERT_EQ(NiTimeController::ChainLength(first), 2u);
  EXPECT_EQ(first->GetNext()->GetPhase(), 3.0f);
  EXPECT_TRUE(first->GetComputeScaledTime());
  // The comparison sees targets only as present or not.
  EXPECT_TRUE(a->IsEqualTo(first));
  NiPointer<TestController> loose = new TestController;
  EXPECT_FALSE(loose->IsEqualTo(a));
}

TEST(TimeController, DebugStringsNameTheEnumerations) {
  NiPointer<TestController> controller = new TestController;
  controller->SetAnimType(NiTimeController::APP_INIT);
  controller->SetFlags(static_cast<std::uint16_t>(controller->GetFlags() | 0x0006));  // cycle 3
  NiDebugStringList strings;
  controller->AddDebugStrings(&strings);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) lines.emplace_back(strings.GetAt(i));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[3], "--- NiTimeController ---");
  EXPECT_EQ(lines[4], "m_fFrequency = 1");
  EXPECT_EQ(lines[11], "anim type = APP_INIT");
  EXPECT_EQ(lines[12], "cycle type = UNKNOWN!!!");
  EXPECT_EQ(lines[13], "Active = true");
  EXPECT_EQ(lines[14], "Play Backwards = false");
}

}  // namespace
}  // namespace enginetest
