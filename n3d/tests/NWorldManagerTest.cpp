// The world system: its worlds, selection and creation, the passes noted in
// the draw list, the world pass drawn through the current renderer and the
// screenshot step.
#include "n3d/world/NWorldManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/main/render/NiRecordingRenderer.h"
#include "engine/main/render/NiRenderObject.h"

namespace {

class Drawable : public NiRenderObject {
 public:
  void RenderImmediate(NiRenderer* renderer) override {
    if (renderer != nullptr) renderer->RenderObject(this);
  }
};

class WorldSystemTest : public ::testing::Test {
 protected:
  void TearDown() override {
    NWorldManager::SetDrawListEnabled(false);
    NWorldManager::SetBackBufferSaver(nullptr);
    NWorldManager::ShutdownWorldSystem();
  }
};

TEST_F(WorldSystemTest, WorldsAreMadeOnceSelectedByIndexAndCreatedOnDemand) {
  EXPECT_FALSE(NWorldManager::CreateWorldSystem(2, 0));
  EXPECT_FALSE(NWorldManager::CreateWorldSystem(2, 9));
  ASSERT_TRUE(NWorldManager::CreateWorldSystem(2, 3));
  EXPECT_FALSE(NWorldManager::CreateWorldSystem(2, 3));
  EXPECT_EQ(NWorldManager::GetWorldCount(), 3);
  EXPECT_EQ(NWorldManager::GetMode(), 2);
  EXPECT_EQ(NWorldManager::GetCurrent(), nullptr);

  EXPECT_FALSE(NWorldManager::SelectWorld(3));
  EXPECT_FALSE(NWorldManager::SelectWorld(-1));
  ASSERT_TRUE(NWorldManager::SelectWorld(1));
  NWorldManager* world = NWorldManager::GetCurrent();
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->GetIndex(), 1);
  EXPECT_FALSE(NWorldManager::SelectWorld(5));
  EXPECT_EQ(NWorldManager::GetCurrent(), world);

  EXPECT_FALSE(world->IsCreated());
  EXPECT_EQ(world->GetScene(), nullptr);
  ASSERT_TRUE(world->CreateWorld());
  NiNode* scene = world->GetScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(world->GetCameraController(), nullptr);
  EXPECT_TRUE(world->CreateWorld());
  EXPECT_EQ(world->GetScene(), scene);
  world->ReleaseWorldServices();
  EXPECT_FALSE(world->IsCreated());
  EXPECT_EQ(world->GetCameraController(), nullptr);

  NWorldManager::ShutdownWorldSystem();
  EXPECT_FALSE(NWorldManager::HasWorldSystem());
  EXPECT_EQ(NWorldManager::GetCurrent(), nullptr);
  EXPECT_EQ(NWorldManager::GetWorld(0), nullptr);
  EXPECT_EQ(NWorldManager::GetGlobalMode(), 1);
}

TEST_F(WorldSystemTest, PassesAreNotedOnlyWhileTheListIsOn) {
  ASSERT_TRUE(NWorldManager::CreateWorldSystem(2, 3));
  NWorldManager* world = NWorldManager::GetWorld(2);
  world->DrawShadow();
  EXPECT_TRUE(NWorldManager::GetDrawList().empty());

  NWorldManager::SetDrawListEnabled(true);
  world->DrawShadow();
  world->DrawExtra();
  world->DrawWater(1.0f);
  world->RenderReflections(nullptr);  // no renderer: nothing
  NWorldManager::NoteDrawPass("client");
  world->DrawActiveWorld();  // not created: noted, draws nothing
  const std::vector<std::string> expected = {"DrawShadow:2", "DrawExtra:2", "DrawWater:2", "client",
                                             "DrawActiveWorld:2"};
  EXPECT_EQ(NWorldManager::GetDrawList(), expected);
  EXPECT_EQ(world->GetLastDrawnCount(), 0u);
  NWorldManager::SetDrawListEnabled(false);
  EXPECT_TRUE(NWorldManager::GetDrawList().empty());
}

TEST_F(WorldSystemTest, TheWorldPassCullsAndDrawsInOneClearedPass) {
  ASSERT_TRUE(NWorldManager::CreateWorldSystem(2, 3));
  NWorldManager* world = NWorldManager::GetWorld(0);
  ASSERT_TRUE(world->CreateWorld());
  EXPECT_EQ(world->DrawActiveWorld(), 0u);  // no renderer

  NiRecordingRendererPtr renderer = new NiRecordingRenderer(640, 480);
  NiNode* scene = world->GetScene();
  // In front of the camera (it looks along +x), beside it and behind it.
  const NiPoint3 places[] = {{40, 0, 0}, {80, 5, 5}, {40, 200, 0}, {-40, 0, 0}};
  for (const NiPoint3& place : places) {
    auto* object = new Drawable;
    object->SetWorldBound(NiSphereBound(place, 1.0f));
    scene->AttachChild(object);
  }
  scene->SetWorldBound(NiSphereBound(NiPoint3(0, 0, 0), 300.0f));

  // Outside a frame the pass cannot begin.
  EXPECT_EQ(world->DrawActiveWorld(), 0u);
  ASSERT_TRUE(renderer->BeginFrame());
  EXPECT_EQ(world->DrawActiveWorld(), 2u);
  EXPECT_EQ(world->GetLastDrawnCount(), 2u);
  EXPECT_FALSE(renderer->IsRenderTargetGroupActive());
  ASSERT_EQ(renderer->GetFrames().size(), 1u);
  ASSERT_EQ(renderer->GetFrames()[0].m_kPasses.size(), 1u);
  const NiRecordingRenderer::Pass& pass = renderer->GetFrames()[0].m_kPasses[0];
  EXPECT_EQ(pass.m_uiClearMode, NiRenderer::CLEAR_ALL);
  EXPECT_EQ(pass.m_kDrawn.size(), 2u);
  EXPECT_GE(pass.m_uiCameraCount, 1u);
  world->ReleaseWorldServices();
}

TEST_F(WorldSystemTest, TheScreenshotStepSavesARequestOnce) {
  ASSERT_TRUE(NWorldManager::CreateWorldSystem(2, 3));
  NWorldManager* world = NWorldManager::GetWorld(0);
  std::vector<std::string> saved;
  EXPECT_FALSE(world->SaveScreenshot());  // nothing asked
  EXPECT_FALSE(world->RequestScreenshot(""));
  // Without a saver the request is dropped.
  ASSERT_TRUE(world->RequestScreenshot("a.jpg"));
  EXPECT_FALSE(world->SaveScreenshot());
  EXPECT_FALSE(world->IsScreenshotPending());

  NWorldManager::SetBackBufferSaver([&saved](const std::string& path) {
    saved.push_back(path);
    return true;
  });
  ASSERT_TRUE(world->RequestScreenshot("b.jpg"));
  EXPECT_TRUE(world->IsScreenshotPending());
  EXPECT_TRUE(world->SaveScreenshot());
  EXPECT_FALSE(world->SaveScreenshot());
  EXPECT_EQ(saved, std::vector<std::string>{"b.jpg"});
}

}  // namespace
