#pragma once
// The main window's links to the client object's game state and frame
// stamps and size changes, through the process's client pointer, and to the
// client's mouse-event record. Every other link answers as MainWindowLinks does.
#include "app/MainWindowLinks.h"

class ClientWindowLinks : public MainWindowLinks {
 public:
  bool HasClient() override;
  std::int32_t GameState() override;
  std::uint32_t FrameCounter() override;
  std::uint32_t FrameTime() override;
  ClientMouseEvents* MouseEvents() override;
  // Every size change of the main window reaches the client (it notes
  // whether the window is minimised).
  void ClientSize(std::uintptr_t wParam, std::intptr_t lParam) override;
  // Without the exit menu the close button ends the game at once: the main
  // window is destroyed and the main loop takes the quit message.
  void OpenExitMenu() override;

 private:
  ClientMouseEvents mouse_;
};
