#pragma once
// The steps of the process start-up and of the main loop that belong to the
// world layer, the presentation and the system description. Each does
// nothing here; the parts of the client they belong to fill them in by
// deriving from this class.
#include <cstdint>

#include "platform/Window.h"

class cltClient;

class ClientProcessSteps {
 public:
  virtual ~ClientProcessSteps() = default;

  // Start-up.
  // The splash window over the main window (windowed mode only).
  virtual void CreateSplashWindow(platform::WindowHandle /*window*/) {}
  // After the client's start: the worlds 1, 0 and 2 are selected in turn
  // and given the screen rectangle, world 2's doodads and the terrain
  // colours are set, and the input system is created.
  virtual void SetUpWorlds(cltClient& /*client*/) {}
  // The 3D layer's record of the main thread.
  virtual void RecordMainThread() {}
  // The machine description of the system-information object.
  virtual void CollectSystemInformation() {}

  // One pass of the main loop.
  // Clears the per-frame counters of the on-screen statistics.
  virtual void ResetFrameStatistics() {}
  // Stores the process working set (megabytes) in the on-screen statistics;
  // once per second of frame-clock time.
  virtual void StoreWorkingSet() {}
  // A 3D world is current.
  virtual bool HasCurrentWorld() { return false; }
  // The loading screen's step: the next loading picture when it is active.
  virtual void PreserveLoading() {}
  // The keyboard camera movement (in frames that are not skipped).
  virtual void MoveCameraByKeyboard() {}
  // The appearance manager's model update.
  virtual void UpdateShapeModels() {}
  // Draws one frame.
  virtual void DrawFrame() {}
  // Polls the input devices.
  virtual void ProcessInput() {}

  // Shutdown: opens the web address shown when the game ends.
  virtual void OpenExitWebPage() {}
};
