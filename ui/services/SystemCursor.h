#pragma once
// The system cursor of the game window: on Windows the real cursor calls;
// elsewhere there is no cursor and every call reports failure.
#include "platform/Window.h"
#include "ui/services/ICursorSystem.h"

class SystemCursor : public ICursorSystem {
 public:
  explicit SystemCursor(platform::WindowHandle window) : m_Window(window) {}

  Handle LoadCursorFile(const char16_t* fileName) override;
  void DestroyCursor(Handle cursor) override;
  void SetCursor(Handle cursor) override;
  bool GetCursorPos(DUIPoint* screen) override;
  void SetCursorPos(int x, int y) override;
  bool GetClientScreenRect(DUIRect* rect) override;

 private:
  platform::WindowHandle m_Window;
};
