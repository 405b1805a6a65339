// Message boxes on POSIX: nothing is shown. Each box is written to standard
// error and kept in a log for tests, and answered with the preset button.
#include "platform/MessageBox.h"

#include <cstdio>

#include "platform/Text.h"

namespace platform {

int ShowMessageBox(WindowHandle /*owner*/, std::u16string_view text, std::u16string_view caption,
                   std::uint32_t style) {
  const std::string line = "[message box] " + Utf16ToUtf8(caption) + ": " + Utf16ToUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  return RecordMessageBox(text, caption, style);
}

void RecordMessageBoxes(bool) {}

}  // namespace platform
