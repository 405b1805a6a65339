#include "app/MainWindow.h"

#include "platform/Thread.h"

namespace {
bool g_quitSeen = false;
}

bool RegisterMainWindowClass() {
  platform::WindowClass wc;
  wc.name = kMainWindowClassName;
  wc.style = platform::cs::DblClks | platform::cs::HRedraw | platform::cs::VRedraw;
  wc.procedure = &MainWindowProcedure;
  wc.iconResource = kMainWindowIcon;
  wc.blackBackground = true;
  return platform::RegisterWindowClass(wc);
}

platform::WindowHandle CreateMainWindow(bool fullScreen, int showCommand) {
  if (fullScreen) {
    platform::WindowHandle window = platform::CreateAppWindow(
        kMainWindowClassName, kMainWindowTitle, platform::ws::ExAppWindow, platform::ws::Popup, 0,
        0, platform::ws::UseDefault, platform::ws::UseDefault);
    if (window) platform::ShowAppWindow(window, showCommand);
    return window;
  }
  return platform::CreateAppWindow(kMainWindowClassName, kMainWindowTitle,
                                   platform::ws::ExAppWindow, kWindowedStyle, 0, 0,
                                   kMainWindowWidth, kMainWindowHeight);
}

std::intptr_t MainWindowProcedure(platform::WindowHandle window, std::uint32_t message,
                                  std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case platform::wm::Destroy:
      platform::PostQuit(0);
      return 0;
    default:
      return platform::DefaultWindowProcedure(window, message, wParam, lParam);
  }
}

bool PumpWindowMessages(int* handled) {
  int count = 0;
  platform::WindowMessage msg;
  // A counter that starts one above the limit and is decremented before each
  // take: at most three messages in one pass.
  int budget = kMaxMessagesPerPass + 1;
  while (--budget != 0 && platform::PeekWindowMessage(msg)) {
    ++count;
    if (msg.message == platform::wm::Quit) {
      g_quitSeen = true;
      break;
    }
    platform::DispatchWindowMessage(msg);
  }
  if (handled) *handled = count;
  return !g_quitSeen;
}

int RunMainLoop() {
  g_quitSeen = false;
  for (;;) {
    int handled = 0;
    if (!PumpWindowMessages(&handled)) break;
    // Nothing else runs per frame yet: do not spin while the queue is empty.
    if (handled == 0) platform::SleepMs(1);
  }
  g_quitSeen = false;  // a later loop starts afresh
  return 0;
}
