#pragma once
// The window-system input helpers the toolkit uses: mouse capture, window
// and client rectangles in screen coordinates, the caption height, the
// state of a key, the wheel's lines per notch and the tick count.
#include <cstdint>

#include "platform/Clock.h"
#include "platform/KeyState.h"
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
  // True while the key (a virtual-key code) is held down (by default the
  // platform layer's key state, which the edit boxes read too).
  virtual bool IsKeyDown(int virtualKey) { return platform::IsKeyDown(virtualKey); }
  // Rows scrolled per wheel notch (SPI_GETWHEELSCROLLLINES).
  virtual int GetWheelScrollLines() { return 3; }
  // Milliseconds since the system started (GetTickCount).
  virtual std::uint32_t GetTickCount() { return platform::TimeGetTime(); }
};

// Virtual-key codes the controls test.
inline constexpr int kDUIKeyShift = 0x10;
inline constexpr int kDUIKeyControl = 0x11;
inline constexpr int kDUIKeyReturn = 0x0D;
inline constexpr int kDUIKeyPrior = 0x21;
inline constexpr int kDUIKeyNext = 0x22;
inline constexpr int kDUIKeyEnd = 0x23;
inline constexpr int kDUIKeyHome = 0x24;
inline constexpr int kDUIKeyLeft = 0x25;
inline constexpr int kDUIKeyUp = 0x26;
inline constexpr int kDUIKeyRight = 0x27;
inline constexpr int kDUIKeyDown = 0x28;
inline constexpr int kDUIKeyF4 = 0x73;

// The platform's implementation: Win32 on Windows; on POSIX the headless
// windows, whose client area sits at the screen's origin without a frame.
IDUIWindowInput& DUIPlatformWindowInput();
