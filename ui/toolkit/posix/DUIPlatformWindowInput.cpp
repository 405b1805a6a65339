// Headless windows: the client area is the whole window and sits at the
// screen's origin; the capture is remembered so that it can be queried.
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
class HeadlessWindowInput final : public IDUIWindowInput {
 public:
  void SetCapture(platform::WindowHandle window) override { m_hCapture = window; }
  void ReleaseCapture() override { m_hCapture = nullptr; }
  DUIRect GetWindowRect(platform::WindowHandle window) override { return GetClientRectOnScreen(window); }
  DUIRect GetClientRectOnScreen(platform::WindowHandle window) override {
    int width = 0;
    int height = 0;
    if (!platform::ClientSize(window, width, height)) return {};
    return {0, 0, width, height};
  }
  DUIPoint ClientToScreen(platform::WindowHandle, DUIPoint point) override { return point; }
  int GetCaptionHeight() override { return 0; }

 private:
  platform::WindowHandle m_hCapture = nullptr;
};
}  // namespace

IDUIWindowInput& DUIPlatformWindowInput() {
  static HeadlessWindowInput input;
  return input;
}
