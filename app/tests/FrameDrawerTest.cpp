// One drawn frame: the order of its passes, the frame-state rules around
// them, a lost device, the loading screen's extra second and the
// screenshot saved after the frame.
#include "app/FrameDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientFrameSteps.h"
#include "app/tests/FakeRendererSystem.h"
#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/render/NiRecordingRenderer.h"
#include "engine/main/render/NiRenderObject.h"
#include "n3d/world/NWorldManager.h"

namespace {

// A render object that draws itself through the renderer.
class Drawable : public NiRenderObject {
 public:
  void RenderImmediate(NiRenderer* renderer) override {
    if (renderer != nullptr) renderer->RenderObject(this);
  }
};

// The client's steps, noted in the world system's draw list.
class NotingLinks : public FrameDrawLinks {
 public:
  void SetTextAniBackground() override { Note("SetTextAniBackground"); }
  void UpdateShapeModels() override { Note("UpdateShapeModels"); }
  void BeginMeshFrame(float) override { Note("BeginMeshFrame"); }
  void EndMeshFrame(float) override { Note("EndMeshFrame"); }
  bool DrawWorldFlag() override { return drawWorld; }
  void Game3DDraw1() override { Note("Game3DDraw1"); }
  void CameraworkAction() override { Note("CameraworkAction"); }
  void Game3DDraw2() override { Note("Game3DDraw2"); }
  void DrawVisualTrackers() override { Note("DrawVisualTrackers"); }
  bool LoadingActive() override { return loadingActive; }
  void DrawLoading() override { ++loadingDraws; }
  void EndLoading() override {
    ++loadingEnds;
    loadingActive = false;
  }
  bool LoginBusy() override { return loginBusy; }
  void ShowScreenshotNotice() override { Note("ShowScreenshotNotice"); }

  static void Note(const char* step) { NWorldManager::NoteDrawPass(step); }

  bool drawWorld = true;
  bool loadingActive = false;
  bool loginBusy = false;
  int loadingDraws = 0;
  int loadingEnds = 0;
};

float g_now = 0.0f;
float FakeClock() { return g_now; }

class FrameDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(NiInit());
    renderer_ = new NiRecordingRenderer(640, 480);
    ASSERT_TRUE(NWorldManager::CreateWorldSystem(2, 3));
    for (std::int32_t i = 0; i < 3; ++i) {
      ASSERT_TRUE(NWorldManager::SelectWorld(i));
      ASSERT_TRUE(NWorldManager::GetCurrent()->CreateWorld());
    }
    NWorldManager::GetWorld(2)->SetSpecialFlag(1);
    NWorldManager::SelectWorld(0);
    // Two objects ahead of the camera (it looks along +x), one behind it.
    NiNode* scene = NWorldManager::GetCurrent()->GetScene();
    const float places[3] = {50.0f, 100.0f, -100.0f};
    for (float x : places) {
      auto* object = new Drawable;
      object->SetWorldBound(NiSphereBound(NiPoint3(x, 0.0f, 0.0f), 2.0f));
      scene->AttachChild(object);
    }
    scene->SetWorldBound(NiSphereBound(NiPoint3(0.0f, 0.0f, 0.0f), 200.0f));
    NWorldManager::SetDrawListEnabled(true);
    g_now = 0.0f;
  }
  void TearDown() override {
    NWorldManager::SetDrawListEnabled(false);
    NWorldManager::SetBackBufferSaver(nullptr);
    NWorldManager::ShutdownWorldSystem();
    renderer_ = nullptr;
    NiShutdown();
  }
  std::vector<std::string> DrawList() const { return NWorldManager::GetDrawList(); }

  NiRecordingRendererPtr renderer_;
  FakeRendererSystem renderers_;
  NotingLinks links_;
};

TEST_F(FrameDrawerTest, BothPassesRunInOrderBetweenBeginAndDisplay) {
  FrameDrawer drawer(renderers_, &links_, &FakeClock);
  drawer.DrawFrame();
  const std::vector<std::string> expected = {
      "SetTextAniBackground", "UpdateShapeModels", "DrawShadow:0",       "DrawWater:0",
      "BeginMeshFrame",       "DrawActiveWorld:0", "Game3DDraw1",        "EndMeshFrame",
      "CameraworkAction",     "Game3DDraw2",       "DrawVisualTrackers", "ShowScreenshotNotice"};
  EXPECT_EQ(DrawList(), expected);
  EXPECT_TRUE(drawer.RenderStatesReset());
  EXPECT_TRUE(drawer.LastFrameDisplayed());

  // One frame, ended and shown, with the world's pass drawing the two
  // objects in front of the camera.
  ASSERT_EQ(renderer_->GetFrames().size(), 1u);
  const NiRecordingRenderer::Frame& frame = renderer_->GetFrames()[0];
  EXPECT_TRUE(frame.m_bEnded);
  EXPECT_TRUE(frame.m_bDisplayed);
  ASSERT_EQ(frame.m_kPasses.size(), 1u);
  EXPECT_EQ(frame.m_kPasses[0].m_kDrawn.size(), 2u);
  EXPECT_EQ(frame.m_kPasses[0].m_uiClearMode, NiRenderer::CLEAR_ALL);
  EXPECT_EQ(renderer_->GetFrameID(), 1u);
  EXPECT_EQ(renderer_->GetFrameState(), NiRenderer::FRAMESTATE_OUTSIDE_FRAME);

  // World 2 runs the extra step of its second drawing object; without the
  // draw-world flag (or while hidden) the world itself is not drawn.
  NWorldManager::ClearDrawList();
  NWorldManager::SelectWorld(2);
  links_.drawWorld = false;
  drawer.DrawFrame();
  const std::vector<std::string> second = {
      "SetTextAniBackground", "UpdateShapeModels", "DrawShadow:2",       "DrawExtra:2",
      "DrawWater:2",          "BeginMeshFrame",    "Game3DDraw1",        "EndMeshFrame",
      "CameraworkAction",     "Game3DDraw2",       "DrawVisualTrackers", "ShowScreenshotNotice"};
  EXPECT_EQ(DrawList(), second);
  EXPECT_EQ(renderer_->GetFrameID(), 2u);
  // The render states are reset once per process.
  EXPECT_EQ(renderers_.stateResets, 1);
}

TEST_F(FrameDrawerTest, ASecondBeginFrameFailsAndTheFrameIsSkipped) {
  FrameDrawer drawer(renderers_, &links_, &FakeClock);
  ASSERT_TRUE(renderer_->BeginFrame());
  EXPECT_FALSE(renderer_->BeginFrame());
  drawer.DrawFrame();
  EXPECT_FALSE(drawer.LastFrameBegun());
  EXPECT_TRUE(DrawList().empty());
  EXPECT_EQ(renderer_->GetFrameState(), NiRenderer::FRAMESTATE_INSIDE_FRAME);
  // Outside state 3 nothing is shown and the counter stays.
  EXPECT_FALSE(renderer_->DisplayFrame());
  EXPECT_EQ(renderer_->GetFrameID(), 0u);
  EXPECT_EQ(renderer_->GetFrameState(), NiRenderer::FRAMESTATE_INSIDE_FRAME);
}

TEST_F(FrameDrawerTest, ALostDeviceDrawsNothingButStillDisplays) {
  renderers_.cooperativeLevel = -2005530520;  // the device-lost code
  FrameDrawer drawer(renderers_, &links_, &FakeClock);
  drawer.DrawFrame();
  EXPECT_TRUE(drawer.LastFrameBegun());
  EXPECT_FALSE(drawer.LastPassesRun());
  EXPECT_TRUE(DrawList().empty());
  ASSERT_EQ(renderer_->GetFrames().size(), 1u);
  EXPECT_TRUE(renderer_->GetFrames()[0].m_kPasses.empty());
  EXPECT_TRUE(renderer_->GetFrames()[0].m_bEnded);
  EXPECT_TRUE(renderer_->GetFrames()[0].m_bDisplayed);
  EXPECT_EQ(renderer_->GetFrameID(), 1u);

  // Back again: the next frame draws.
  renderers_.cooperativeLevel = 0;
  drawer.DrawFrame();
  EXPECT_TRUE(drawer.LastPassesRun());
  EXPECT_FALSE(DrawList().empty());
}

TEST_F(FrameDrawerTest, NothingBeginsWithoutRenderStatesOrClient) {
  renderers_.hasRenderStates = false;
  FrameDrawer drawer(renderers_, &links_, &FakeClock);
  drawer.DrawFrame();
  EXPECT_FALSE(drawer.RenderStatesReset());
  EXPECT_TRUE(renderer_->GetFrames().empty());
  // The reset is tried again in the next frame.
  renderers_.hasRenderStates = true;
  drawer.DrawFrame(false);  // no client object
  EXPECT_TRUE(drawer.RenderStatesReset());
  EXPECT_TRUE(renderer_->GetFrames().empty());
  EXPECT_EQ(renderers_.stateResets, 2);
}

TEST_F(FrameDrawerTest, TheLoadingScreenStaysOneSecondAfterTheWorldIsReady) {
  FrameDrawer drawer(renderers_, &links_, &FakeClock);
  links_.loadingActive = true;
  NWorldManager* world = NWorldManager::GetCurrent();

  // Hidden world, then a busy login: drawn, no hold.
  world->SetHidden(1);
  g_now = 5.0f;
  drawer.DrawFrame();
  EXPECT_EQ(links_.loadingDraws, 1);
  EXPECT_FALSE(drawer.LoadingHoldRunning());
  // A hidden world is not drawn.
  for (const std::string& pass : DrawList()) EXPECT_NE(pass, "DrawActiveWorld:0");
  world->SetHidden(0);
  links_.loginBusy = true;
  drawer.DrawFrame();
  EXPECT_EQ(links_.loadingDraws, 2);
  EXPECT_FALSE(drawer.LoadingHoldRunning());

  // Ready at 10 s: the screen stays until more than a second has passed.
  links_.loginBusy = false;
  const float times[] = {10.0f, 10.5f, 11.0f};
  for (float t : times) {
    g_now = t;
    drawer.DrawFrame();
    EXPECT_TRUE(drawer.LoadingHoldRunning()) << t;
    EXPECT_TRUE(links_.loadingActive) << t;
  }
  EXPECT_EQ(links_.loadingDraws, 5);
  g_now = 11.01f;
  drawer.DrawFrame();
  EXPECT_EQ(links_.loadingDraws, 6);  // drawn once more, then ended
  EXPECT_EQ(links_.loadingEnds, 1);
  EXPECT_FALSE(links_.loadingActive);
  EXPECT_FALSE(drawer.LoadingHoldRunning());
  g_now = 12.0f;
  drawer.DrawFrame();
  EXPECT_EQ(links_.loadingDraws, 6);

  // A busy login while the hold runs starts it again later.
  links_.loadingActive = true;
  g_now = 20.0f;
  drawer.DrawFrame();
  EXPECT_TRUE(drawer.LoadingHoldRunning());
  links_.loginBusy = true;
  g_now = 20.9f;
  drawer.DrawFrame();
  EXPECT_FALSE(drawer.LoadingHoldRunning());
  links_.loginBusy = false;
  g_now = 21.5f;
  drawer.DrawFrame();
  EXPECT_EQ(links_.loadingEnds, 1);
  EXPECT_TRUE(drawer.LoadingHoldRunning());
}

TEST_F(FrameDrawerTest, ARequestedScreenshotIsSavedAfterTheFrameOnce) {
  std::vector<std::string> saved;
  NWorldManager::SetBackBufferSaver([&saved](const std::string& path) {
    saved.push_back(path);
    return true;
  });
  FrameDrawer drawer(renderers_, &links_, &FakeClock);
  ASSERT_TRUE(NWorldManager::GetCurrent()->RequestScreenshot("ScreenShot\\Verimonde_1.jpg"));
  drawer.DrawFrame();
  drawer.DrawFrame();
  EXPECT_EQ(saved, std::vector<std::string>{"ScreenShot\\Verimonde_1.jpg"});
  // Saved between the visual trackers and the client's notice.
  const std::vector<std::string> list = DrawList();
  const auto at = [&list](const std::string& pass) {
    return std::find(list.begin(), list.end(), pass) - list.begin();
  };
  EXPECT_LT(at("DrawVisualTrackers"), at("SaveScreenshot:0"));
  EXPECT_LT(at("SaveScreenshot:0"), at("ShowScreenshotNotice"));
}

// A client whose screen size is set without its initialisation.
class SizedClient : public cltClient {
 public:
  SizedClient(std::int32_t width, std::int32_t height) : cltClient(u"FrameTest", nullptr, nullptr, 2, 2) {
    m_iClientWidth = width;
    m_iClientHeight = height;
  }
};

TEST_F(FrameDrawerTest, TheLoopsStepsGiveTheWorldsTheScreenAndDrawThroughTheDrawer) {
  FrameDrawer drawer(renderers_, &links_, &FakeClock);
  ClientFrameSteps steps(drawer);
  EXPECT_TRUE(steps.HasCurrentWorld());
  SizedClient client(800, 600);
  steps.SetUpWorlds(client);
  // Worlds 1, 0 and 2 in turn: world 2 stays current.
  ASSERT_NE(NWorldManager::GetCurrent(), nullptr);
  EXPECT_EQ(NWorldManager::GetCurrent()->GetIndex(), 2);
  for (std::int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(NWorldManager::GetWorld(i)->GetCameraController()->GetScreenRect(),
              NiRect<std::int32_t>(0, 800, 0, 600))
        << i;
  }
  // Without the client object nothing is drawn.
  steps.DrawFrame();
  EXPECT_FALSE(drawer.LastFrameBegun());
  pclClient = &client;
  steps.DrawFrame();
  pclClient = nullptr;
  EXPECT_TRUE(drawer.LastFrameDisplayed());
  NWorldManager::ShutdownWorldSystem();
  EXPECT_FALSE(steps.HasCurrentWorld());
}

}  // namespace
