#pragma once
// The window-system input helpers the toolkit uses: mouse capture, window
// and client rectangles in screen coordinates and the caption height.
#include "platform/Window.h"
#include "ui/toolkit/DUIRect.h"

class IDUIWindowInput {
 public:
  virtual ~IDUIWindowInput() = default;

  virtual void SetCapture(platform::WindowHandle window) = 0;
  virtual void ReleaseCapture() = 0;
  // The window's outer rectangle on the screen.
  virtual DUIRect GetWindowRect(platform::WindowHandle window) = 0;
  // The client area on the screen.
  virtual DUIRect GetClientRectOnScreen(platform::WindowHandle window) = 0;
  // A client-area point in screen coordinates.
  virtual DUIPoint ClientToScreen(platform::WindowHandle window, DUIPoint point) = 0;
  // Height of a window caption (SM_CYCAPTION).
  virtual int GetCaptionHeight() = 0;
};

// The platform's implementation: Win32 on Windows; on POSIX the headless
// windows, whose client area sits at the screen's origin without a frame.
IDUIWindowInput& DUIPlatformWindowInput();
