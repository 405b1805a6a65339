#include "app/FrameDrawer.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/system/NiSystemClock.h"
#include "n3d/process/NFrameClock.h"
#include "n3d/world/NCameraController.h"
#include "n3d/world/NWorldManager.h"
#include "support/profiler/Profiler.h"

namespace {

FrameDrawLinks& NoLinks() {
  static FrameDrawLinks links;
  return links;
}

}  // namespace

FrameDrawer::FrameDrawer(RendererSystem& renderers, FrameDrawLinks* links, Clock clock)
    : renderers_(renderers), links_(links != nullptr ? links : &NoLinks()), clock_(clock) {
  if (clock_ == nullptr) clock_ = &NiElapsedSecs;
}

void FrameDrawer::DrawFrame(bool hasClient) {
  static ProfileLabel label("Run3DProcess");
  ProfileScope scope(label);
  lastBegun_ = false;
  lastPassesRun_ = false;
  lastDisplayed_ = false;

  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (!renderStatesReset_) {
    if (renderer == nullptr || !renderers_.ResetRenderStates(*renderer)) return;
    renderStatesReset_ = true;
  }
  if (!hasClient || renderer == nullptr) return;

  if (!renderer->BeginFrame()) return;
  lastBegun_ = true;
  // A lost device is still ended and displayed, so that the renderer can
  // notice it and recover.
  if (renderers_.TestCooperativeLevel(*renderer) >= 0) {
    FirstPass();
    SecondPass();
    lastPassesRun_ = true;
  }
  if (renderer->IsRenderTargetGroupActive()) renderer->EndUsingRenderTargetGroup();
  renderer->EndFrame();
  lastDisplayed_ = renderer->DisplayFrame();
}

void FrameDrawer::FirstPass() {
  const float time = NFrameClock::GetTime();
  NWorldManager* world = NWorldManager::GetCurrent();
  links_->SetTextAniBackground();
  links_->UpdateShapeModels();
  if (world != nullptr) {
    world->DrawShadow();
    if (world->GetSpecialFlag() == 1) world->DrawExtra();
    world->DrawWater(time);
    if (world->HasReflections()) world->RenderReflections(NiRenderer::GetRenderer());
  }
  links_->BeginMeshFrame(time);
  if (world != nullptr) {
    if (NCameraController* camera = world->GetCameraController()) {
      camera->Update();
      if (NiRenderer* renderer = NiRenderer::GetRenderer()) renderer->SetCameraData(camera->GetCamera());
    }
    if (links_->DrawWorldFlag() && world->GetHidden() == 0) world->DrawActiveWorld();
  }
  links_->Game3DDraw1();
  links_->EndMeshFrame(time);
}

void FrameDrawer::SecondPass() {
  links_->CameraworkAction();
  links_->Game3DDraw2();
  links_->DrawVisualTrackers();
  LoadingScreen();
  NWorldManager* world = NWorldManager::GetCurrent();
  if (world != nullptr) {
    if (NCameraController* camera = world->GetCameraController()) camera->FinishFrame();
  }
  {
    static ProfileLabel label("ShowCaptureResult");
    ProfileScope scope(label);
    if (world != nullptr) world->SaveScreenshot();
    links_->ShowScreenshotNotice();
  }
  if (links_->FrameTimeSampling()) links_->SampleFrameTime(NFrameClock::Get().FrameDelta());
}

void FrameDrawer::LoadingScreen() {
  if (!links_->LoadingActive()) return;
  NWorldManager* world = NWorldManager::GetCurrent();
  const bool worldHidden = world != nullptr && world->GetHidden() != 0;
  if (worldHidden || links_->LoginBusy() || links_->KeepLoading()) {
    links_->DrawLoading();
    holdRunning_ = false;
    return;
  }
  const float now = clock_();
  if (!holdRunning_) {
    holdRunning_ = true;
    holdStart_ = now;
  }
  if (now - holdStart_ > kLoadingHoldSeconds) {
    links_->DrawLoading();
    links_->EndLoading();
    holdRunning_ = false;
  } else {
    links_->DrawLoading();
  }
}
