#include "app/MainWindowSystem.h"

namespace main_window_system {

namespace {

struct State {
  platform::WindowHandle captured = nullptr;
  Point cursor;
  platform::WindowHandle foreground = nullptr;
  int flashes = 0;
};

// Main thread only, like the window procedure.
State& Get() {
  static State state;
  return state;
}

}  // namespace

void SetCapture(platform::WindowHandle window) { Get().captured = window; }
void ReleaseCapture() { Get().captured = nullptr; }
Point GetCursorPos() { return Get().cursor; }
void SetCursorPos(Point point) { Get().cursor = point; }

bool ClientSize(platform::WindowHandle window, std::int32_t& width, std::int32_t& height) {
  int w = 0, h = 0;
  if (!platform::ClientSize(window, w, h)) return false;
  width = w;
  height = h;
  return true;
}

bool IsForeground(platform::WindowHandle window) { return window != nullptr && Get().foreground == window; }
bool IsMinimised(platform::WindowHandle /*window*/) { return false; }
void Flash(platform::WindowHandle /*window*/, bool /*invert*/) { ++Get().flashes; }
void InitCommonControls() {}
void EndCom() {}

platform::WindowHandle CapturedWindow() { return Get().captured; }
void SetHeadlessCursorPos(Point point) { Get().cursor = point; }
void SetHeadlessForeground(platform::WindowHandle window) { Get().foreground = window; }
int FlashCount() { return Get().flashes; }

}  // namespace main_window_system
