#include "app/MainWindow.h"

#include "app/MainWndProc.h"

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
        kMainWindowClassName, kMainWindowTitle, platform::ws::ExAppWindow, platform::ws::Popup, 0, 0,
        platform::ws::UseDefault, platform::ws::UseDefault);
    if (window) platform::ShowAppWindow(window, showCommand);
    return window;
  }
  return platform::CreateAppWindow(kMainWindowClassName, kMainWindowTitle, platform::ws::ExAppWindow,
                                   kWindowedStyle, 0, 0, kMainWindowWidth, kMainWindowHeight);
}

std::intptr_t MainWindowProcedure(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                  std::intptr_t lParam) {
  return MainWndProc::Instance().Handle(window, message, wParam, lParam);
}
