#pragma once
// The system's mouse cursor as cltCursor uses it: cursor files, the shown
// shape, the pointer position and the game window's client area on screen.
// The Win32 form calls LoadCursorFromFileW, SetCursor, SetCursorPos and the
// rest; tests give their own.
#include <cstdint>

#include "ui/toolkit/DUIRect.h"

class ICursorSystem {
 public:
  using Handle = void*;

  virtual ~ICursorSystem() = default;
  // Null when the file cannot be loaded.
  virtual Handle LoadCursorFile(const char16_t* fileName) = 0;
  virtual void DestroyCursor(Handle cursor) = 0;
  virtual void SetCursor(Handle cursor) = 0;
  virtual bool GetCursorPos(DUIPoint* screen) = 0;
  virtual void SetCursorPos(int x, int y) = 0;
  // The game window's client rectangle in screen coordinates.
  virtual bool GetClientScreenRect(DUIRect* rect) = 0;
};
