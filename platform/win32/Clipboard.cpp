#include "platform/Clipboard.h"

#include <windows.h>

#include <cstring>

namespace platform {

bool SetClipboardText(std::u16string_view text) {
  if (!OpenClipboard(nullptr)) return false;
  bool done = false;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (block != nullptr) {
    if (void* data = GlobalLock(block)) {
      std::memcpy(data, text.data(), text.size() * sizeof(wchar_t));
      static_cast<wchar_t*>(data)[text.size()] = 0;
      GlobalUnlock(block);
      // Once handed over the block belongs to the clipboard.
      done = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    }
    if (!done) GlobalFree(block);
  }
  CloseClipboard();
  return done;
}

bool GetClipboardText(std::u16string& text) {
  if (!OpenClipboard(nullptr)) return false;
  bool done = false;
  if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* data = static_cast<const wchar_t*>(GlobalLock(block))) {
      const SIZE_T limit = GlobalSize(block) / sizeof(wchar_t);
      SIZE_T n = 0;
      while (n < limit && data[n] != 0) ++n;
      text.assign(reinterpret_cast<const char16_t*>(data), n);
      GlobalUnlock(block);
      done = true;
    }
  }
  CloseClipboard();
  return done;
}

}  // namespace platform
