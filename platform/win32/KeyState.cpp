#include "platform/KeyState.h"

#include <windows.h>

namespace platform {

bool IsKeyDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }
bool IsKeyPhysicallyDown(int virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }
void SetHeadlessKeyDown(int virtualKey, bool down) {
  if (virtualKey < 0 || virtualKey > 255) return;
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[virtualKey] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

std::uint32_t CaretBlinkTime() { return GetCaretBlinkTime(); }

int WheelScrollLines() {
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  return static_cast<int>(lines);
}

void SendKeyEvent(int virtualKey, bool release) {
  keybd_event(static_cast<BYTE>(virtualKey), 0, release ? KEYEVENTF_KEYUP : 0, 0);
}

}  // namespace platform
