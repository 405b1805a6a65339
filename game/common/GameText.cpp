#include "game/common/GameText.h"

#include "platform/Text.h"

void CopyWideText(char16_t* destination, std::size_t capacity, const char16_t* source) {
  if (destination == nullptr || capacity == 0) return;
  std::size_t i = 0;
  for (; source != nullptr && source[i] != 0 && i + 1 < capacity; ++i) destination[i] = source[i];
  destination[i] = 0;
}

void CopyNarrowText(char* destination, std::size_t capacity, const char* source) {
  if (destination == nullptr || capacity == 0) return;
  std::size_t i = 0;
  for (; source != nullptr && source[i] != 0 && i + 1 < capacity; ++i) destination[i] = source[i];
  destination[i] = 0;
}

bool WideEquals(const char16_t* a, const char16_t* b) {
  if (a == nullptr || b == nullptr) return false;
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

bool NarrowEquals(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

namespace {
char16_t FoldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
}  // namespace

bool WideEqualsNoCase(const char16_t* a, const char16_t* b) {
  if (a == nullptr || b == nullptr) return false;
  while (*a != 0 && FoldAscii(*a) == FoldAscii(*b)) {
    ++a;
    ++b;
  }
  return FoldAscii(*a) == FoldAscii(*b);
}

std::string JoinDataPath(const std::string& root, const std::string& relative) {
  if (root.empty()) return relative;
  return root + "/" + relative;
}

std::u16string NarrowToWide(const char* text) {
  return text != nullptr ? platform::AnsiToUtf16(text) : std::u16string();
}
