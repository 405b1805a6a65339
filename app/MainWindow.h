#pragma once
// The client's main window: its class and its creation.
#include <cstdint>

#include "platform/Window.h"

inline constexpr char16_t kMainWindowClassName[] = u"Verimonde Online";
inline constexpr char16_t kMainWindowTitle[] = u"Verimonde Online";
inline constexpr int kMainWindowIcon = 653;
inline constexpr int kMainWindowWidth = 800;
inline constexpr int kMainWindowHeight = 600;
// WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX: the windowed client's style.
inline constexpr std::uint32_t kWindowedStyle = 0x00CA0000u;

bool RegisterMainWindowClass();
// Windowed: (0, 0), 800 by 600, shown by the client's initialisation.
// Full-screen: a pop-up of the default size, shown at once.
platform::WindowHandle CreateMainWindow(bool fullScreen, int showCommand);
std::intptr_t MainWindowProcedure(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                  std::intptr_t lParam);
