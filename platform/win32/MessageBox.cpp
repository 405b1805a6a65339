// Message boxes on Windows: MessageBoxW. In record mode (for tests) no box
// is shown: each one is kept in the log and answered with the preset
// button, as the headless build does.
#include "platform/MessageBox.h"

#include <windows.h>

#include <atomic>

#include "platform/win32/WideText.h"

namespace platform {

namespace {

std::atomic<bool> g_recording{false};

}  // namespace

int ShowMessageBox(WindowHandle owner, std::u16string_view text, std::u16string_view caption,
                   std::uint32_t style) {
  if (g_recording.load()) return RecordMessageBox(text, caption, style);
  return MessageBoxW(static_cast<HWND>(owner), ToWide(text).c_str(), ToWide(caption).c_str(), style);
}

void RecordMessageBoxes(bool on) { g_recording.store(on); }

}  // namespace platform
