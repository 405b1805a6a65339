#pragma once
// The system cursor of the game window: on Windows the real cursor calls.
// Elsewhere the windows are headless and the cursor is recorded: a file that
// passes CursorFile's checks loads (its handle names it in the record), the
// shape shown and the pointer position are kept, and the client area sits at
// the screen's origin.
#include <string>
#include <vector>

#include "platform/Window.h"
#include "ui/services/ICursorSystem.h"

// What the recorded cursor was told, process-wide (empty on Windows).
struct SystemCursorRecord {
  std::vector<std::u16string> m_Loaded;  // handle n names m_Loaded[n - 1]
  std::vector<ICursorSystem::Handle> m_Shown;
  int m_nDestroyed = 0;
  int m_x = 0;
  int m_y = 0;
};
SystemCursorRecord& SystemCursorLog();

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
