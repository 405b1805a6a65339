// Message boxes on Windows: MessageBoxW. The log of the headless build stays
// empty here.
#include "platform/MessageBox.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace platform {

int ShowMessageBox(WindowHandle owner, std::u16string_view text, std::u16string_view caption,
                   std::uint32_t style) {
  return MessageBoxW(static_cast<HWND>(owner), ToWide(text).c_str(), ToWide(caption).c_str(), style);
}

std::vector<MessageBoxRecord> MessageBoxLog() { return {}; }

void ClearMessageBoxLog() {}

void SetMessageBoxAnswer(int) {}

}  // namespace platform
