#pragma once
// The steps of a drawn frame that belong to the client object, the
// presentation managers and the mesh library. Each does nothing here (the
// loading screen reads as inactive, the login as idle); the parts of the
// client they belong to fill them in by deriving from this class.
class FrameDrawLinks {
 public:
  virtual ~FrameDrawLinks() = default;

  // First pass.
  // The text animations' background texture (when that manager exists).
  virtual void SetTextAniBackground() {}
  // The appearance manager's model update with 0 (when it exists).
  virtual void UpdateShapeModels() {}
  // The mesh update process's frame bracket, with the frame clock's time.
  virtual void BeginMeshFrame(float /*time*/) {}
  virtual void EndMeshFrame(float /*time*/) {}
  // The global draw-world flag.
  virtual bool DrawWorldFlag() { return true; }
  virtual void Game3DDraw1() {}

  // Second pass.
  virtual void CameraworkAction() {}
  virtual void Game3DDraw2() {}
  virtual void DrawVisualTrackers() {}

  // The loading screen: whether it exists with its state byte 1, its
  // drawing and its end (which hides its textures and clears its state).
  virtual bool LoadingActive() { return false; }
  virtual void DrawLoading() {}
  virtual void EndLoading() {}
  // The login procedure reports that it is still busy.
  virtual bool LoginBusy() { return false; }
  // The client's flag that keeps the loading screen on.
  virtual bool KeepLoading() { return false; }

  // The client's notice of a saved screenshot, when one is pending.
  virtual void ShowScreenshotNotice() {}
  // The options' frame-time sampling: on, and the sample handed to it.
  virtual bool FrameTimeSampling() { return false; }
  virtual void SampleFrameTime(float /*frameTime*/) {}
};
