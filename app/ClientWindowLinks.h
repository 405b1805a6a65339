#pragma once
// The main window's links to the client object's game state and frame
// stamps and size changes, through the process's client pointer, to the
// client's mouse-event record, to its dialog manager (messages, the dialog
// under the mouse, the timer's action) and to its cursor object (the
// requested kind as the mouse mode, the shown cursor). Every other link
// answers as MainWindowLinks does.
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

  bool HasDialogs() override;
  bool DialogMessage(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                     std::intptr_t lParam) override;
  bool DialogUnderCursor() override;
  void DialogAction(long clock) override;
  std::int32_t* MouseMode() override;
  void ShowModeCursor() override;

 private:
  ClientMouseEvents mouse_;
};
