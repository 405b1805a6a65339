#pragma once
// The system clipboard's Unicode text. On POSIX the clipboard is kept in
// the process's memory.
#include <string>
#include <string_view>

namespace platform {

// Replaces the clipboard's content with the text; false when the clipboard
// cannot be opened or the block cannot be made.
bool SetClipboardText(std::u16string_view text);
// The clipboard's Unicode text; false when there is none.
bool GetClipboardText(std::u16string& text);

}  // namespace platform
