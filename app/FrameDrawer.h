#pragma once
// Draws one frame of the client between the renderer's begin-frame and
// display-frame operations: the 3D passes of the current world first, then
// the client's passes and the loading screen, and last the screenshot the
// world may have been asked for. A lost device draws nothing but the frame
// is still ended and displayed. The loading screen stays one more second
// of engine time after the world has become ready.
#include <cstdint>

#include "app/FrameDrawLinks.h"
#include "app/RendererSystem.h"

class FrameDrawer {
 public:
  static constexpr float kLoadingHoldSeconds = 1.0f;
  using Clock = float (*)();

  // `links` null: none of the client's steps exist. `clock`: the engine
  // timer (seconds) unless given.
  explicit FrameDrawer(RendererSystem& renderers, FrameDrawLinks* links = nullptr, Clock clock = nullptr);

  // The frame; `hasClient` false leaves before the frame begins.
  void DrawFrame(bool hasClient = true);

  bool RenderStatesReset() const { return renderStatesReset_; }
  bool LoadingHoldRunning() const { return holdRunning_; }
  // What the last DrawFrame did: whether the frame began, the passes ran
  // and the frame was displayed.
  bool LastFrameBegun() const { return lastBegun_; }
  bool LastPassesRun() const { return lastPassesRun_; }
  bool LastFrameDisplayed() const { return lastDisplayed_; }

 private:
  void FirstPass();
  void SecondPass();
  void LoadingScreen();

  RendererSystem& renderers_;
  FrameDrawLinks* links_;
  Clock clock_;
  bool renderStatesReset_ = false;
  bool holdRunning_ = false;
  float holdStart_ = 0.0f;
  bool lastBegun_ = false;
  bool lastPassesRun_ = false;
  bool lastDisplayed_ = false;
};
