#pragma once
// The window-system calls of the main window's procedure that the platform
// layer does not carry: the mouse capture, the cursor position, the client
// rectangle, the foreground test, the taskbar flash. On Windows these are
// the real calls; headless they act on a recorded state that tests set.
#include <cstdint>

#include "platform/Window.h"

namespace main_window_system {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

void SetCapture(platform::WindowHandle window);
void ReleaseCapture();
// Screen coordinates.
Point GetCursorPos();
void SetCursorPos(Point point);
// The client rectangle's size (its origin is 0, 0).
bool ClientSize(platform::WindowHandle window, std::int32_t& width, std::int32_t& height);
// The window or a window it owns is the foreground window.
bool IsForeground(platform::WindowHandle window);
bool IsMinimised(platform::WindowHandle window);
void Flash(platform::WindowHandle window, bool invert);
void InitCommonControls();
void EndCom();

// Headless state (tests); on Windows these do nothing and read as empty.
platform::WindowHandle CapturedWindow();
void SetHeadlessCursorPos(Point point);
void SetHeadlessForeground(platform::WindowHandle window);
int FlashCount();

}  // namespace main_window_system
