#pragma once
// The world steps of the process start-up and of the main loop: after the
// client's start the worlds 1, 0 and 2 are selected in turn and given the
// screen rectangle; a pass runs the scheduler only while a world is
// current; a drawn frame goes through the frame drawer.
#include "app/ClientProcessSteps.h"
#include "app/FrameDrawer.h"

class ClientFrameSteps : public ClientProcessSteps {
 public:
  explicit ClientFrameSteps(FrameDrawer& drawer) : drawer_(drawer) {}

  void SetUpWorlds(cltClient& client) override;
  bool HasCurrentWorld() override;
  void DrawFrame() override;

 private:
  FrameDrawer& drawer_;
};
