#include "platform/Clipboard.h"

#include <mutex>

namespace platform {

namespace {

std::mutex& ClipboardLock() {
  static std::mutex lock;
  return lock;
}

struct Store {
  bool hasText = false;
  std::u16string text;
};

Store& Clipboard() {
  static Store store;
  return store;
}

}  // namespace

bool SetClipboardText(std::u16string_view text) {
  std::lock_guard<std::mutex> guard(ClipboardLock());
  Clipboard().text.assign(text);
  Clipboard().hasText = true;
  return true;
}

bool GetClipboardText(std::u16string& text) {
  std::lock_guard<std::mutex> guard(ClipboardLock());
  if (!Clipboard().hasText) return false;
  text = Clipboard().text;
  return true;
}

}  // namespace platform
