// The Win32 input helpers: mouse capture, window and client rectangles, the
// caption height of the main window, key state, wheel lines and the tick count.
#include <windows.h>

#include "ui/toolkit/IDUIWindowInput.h"

namespace {
class Win32WindowInput final : public IDUIWindowInput {
 public:
  void SetCapture(platform::WindowHandle window) override { ::SetCapture(static_cast<HWND>(window)); }
  void ReleaseCapture() override { ::ReleaseCapture(); }
  DUIRect GetWindowRect(platform::WindowHandle window) override {
    RECT rc{};
    if (!::GetWindowRect(static_cast<HWND>(window), &rc)) return {};
    return {rc.left, rc.top, rc.right, rc.bottom};
  }
  DUIRect GetClientRectOnScreen(platform::WindowHandle window) override {
    HWND hwnd = static_cast<HWND>(window);
    RECT rc{};
    if (!::GetClientRect(hwnd, &rc)) return {};
    POINT topLeft{rc.left, rc.top};
    POINT bottomRight{rc.right, rc.bottom};
    ::ClientToScreen(hwnd, &topLeft);
    ::ClientToScreen(hwnd, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }
  DUIPoint ClientToScreen(platform::WindowHandle window, DUIPoint point) override {
    POINT pt{point.x, point.y};
    ::ClientToScreen(static_cast<HWND>(window), &pt);
    return {pt.x, pt.y};
  }
  int GetCaptionHeight() override { return ::GetSystemMetrics(SM_CYCAPTION); }
  int GetWheelScrollLines() override {
    UINT lines = 3;
    if (!::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return 3;
    return static_cast<int>(lines);
  }
  std::uint32_t GetTickCount() override { return ::GetTickCount(); }
};
}  // namespace

IDUIWindowInput& DUIPlatformWindowInput() {
  static Win32WindowInput input;
  return input;
}
