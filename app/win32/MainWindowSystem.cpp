#include "app/MainWindowSystem.h"

#include <windows.h>
#include <objbase.h>

namespace main_window_system {

void SetCapture(platform::WindowHandle window) { ::SetCapture(static_cast<HWND>(window)); }
void ReleaseCapture() { ::ReleaseCapture(); }

Point GetCursorPos() {
  POINT point = {};
  ::GetCursorPos(&point);
  return Point{point.x, point.y};
}

void SetCursorPos(Point point) { ::SetCursorPos(point.x, point.y); }

bool ClientSize(platform::WindowHandle window, std::int32_t& width, std::int32_t& height) {
  RECT rect = {};
  if (!::GetClientRect(static_cast<HWND>(window), &rect)) return false;
  width = rect.right - rect.left;
  height = rect.bottom - rect.top;
  return true;
}

bool IsForeground(platform::WindowHandle window) {
  HWND foreground = ::GetForegroundWindow();
  if (foreground == nullptr) return false;
  if (foreground == static_cast<HWND>(window)) return true;
  return ::GetWindow(foreground, GW_OWNER) == static_cast<HWND>(window);
}

bool IsMinimised(platform::WindowHandle window) { return ::IsIconic(static_cast<HWND>(window)) != FALSE; }

void Flash(platform::WindowHandle window, bool invert) {
  ::FlashWindow(static_cast<HWND>(window), invert ? TRUE : FALSE);
}

void InitCommonControls() {
  // The common controls library stays loaded for the life of the process.
  static HMODULE library = ::LoadLibraryW(L"comctl32.dll");
  if (library == nullptr) return;
  using Function = void(WINAPI*)();
  auto function =
      reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library, "InitCommonControls")));
  if (function != nullptr) function();
}
void EndCom() { ::CoUninitialize(); }

platform::WindowHandle CapturedWindow() { return nullptr; }
void SetHeadlessCursorPos(Point /*point*/) {}
void SetHeadlessForeground(platform::WindowHandle /*window*/) {}
int FlashCount() { return 0; }

}  // namespace main_window_system
