#include "engine/system/NiCowString.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/system/NiFixedString.h"
#include "engine/system/NiMemObject.h"

namespace {

char* BlockOf(char* text) { return text - NiCowString::kHeaderSize; }

std::uint32_t& CapacityField(char* text) { return *reinterpret_cast<std::uint32_t*>(BlockOf(text)); }
std::atomic_ref<std::uint32_t> Uses(char* text) {
  return std::atomic_ref<std::uint32_t>(*reinterpret_cast<std::uint32_t*>(BlockOf(text) + 4));
}
std::uint32_t& LengthField(char* text) { return *reinterpret_cast<std::uint32_t*>(BlockOf(text) + 8); }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int CompareNoCaseText(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const int difference = static_cast<unsigned char>(Lower(*a)) - static_cast<unsigned char>(Lower(*b));
    if (difference != 0 || *a == '\0') return difference;
  }
}

bool MatchesNoCaseAt(const char* text, const char* pattern) {
  for (; *pattern != '\0'; ++text, ++pattern) {
    if (*text == '\0' || Lower(*text) != Lower(*pattern)) return false;
  }
  return true;
}

std::uint32_t TextLength(const char* text) {
  return text != nullptr ? static_cast<std::uint32_t>(std::strlen(text)) : 0;
}

}  // namespace

std::uint32_t NiCowString::BlockSizeFor(std::uint32_t length) {
  const std::uint32_t request = length == 0 ? 14 : length + 13;
  if (request < 32) return 32;
  if (request < 64) return 64;
  if (request < 128) return 128;
  if (request < 255) return 255;
  if (request < 512) return 512;
  if (request < 1024) return 1024;
  return request + 1;
}

char* NiCowString::NewBlock(std::uint32_t blockSize) {
  auto* block = static_cast<char*>(NiRawAlloc(blockSize));
  if (block == nullptr) return nullptr;
  const std::uint32_t header[3] = {blockSize, 1, 0};
  std::memcpy(block, header, sizeof(header));
  block[kHeaderSize] = '\0';
  return block + kHeaderSize;
}

void NiCowString::AddUse(char* text) {
  if (text != nullptr) Uses(text).fetch_add(1, std::memory_order_relaxed);
}

void NiCowString::DropUse(char* text) {
  if (text != nullptr && Uses(text).fetch_sub(1, std::memory_order_acq_rel) == 1) {
    NiRawFree(BlockOf(text));
  }
}

void NiCowString::SetLength(std::uint32_t length) {
  LengthField(m_pcText) = length;
  m_pcText[length] = '\0';
}

NiCowString::NiCowString(const char* text) {
  if (text == nullptr) return;
  const std::uint32_t length = TextLength(text);
  m_pcText = NewBlock(BlockSizeFor(length));
  if (m_pcText == nullptr) return;
  std::memcpy(m_pcText, text, length);
  SetLength(length);
}

NiCowString::NiCowString(const NiFixedString& text) : NiCowString(text.GetText()) {}

NiCowString::NiCowString(const NiCowString& other) : m_pcText(other.m_pcText) { AddUse(m_pcText); }

NiCowString NiCowString::WithCapacity(std::int32_t capacity) {
  NiCowString result;
  const std::uint32_t bytes = capacity > 0 ? static_cast<std::uint32_t>(capacity) : 0;
  result.m_pcText = NewBlock(BlockSizeFor(bytes));
  return result;
}

NiCowString& NiCowString::operator=(NiCowString&& other) noexcept {
  if (this != &other) {
    Release();
    m_pcText = other.m_pcText;
    other.m_pcText = nullptr;
  }
  return *this;
}

void NiCowString::Assign(const NiCowString& other) {
  if (m_pcText == other.m_pcText) return;
  AddUse(other.m_pcText);
  Release();
  m_pcText = other.m_pcText;
}

void NiCowString::AssignText(const char* text) {
  if (text == m_pcText) return;
  if (text == nullptr) {
    Release();
    return;
  }
  const std::uint32_t length = TextLength(text);
  if (m_pcText != nullptr && Uses(m_pcText).load() == 1 && CapacityField(m_pcText) >= length + 13) {
    // The only owner reuses its block (the text may lie inside it).
    std::memmove(m_pcText, text, length);
    SetLength(length);
    return;
  }
  char* fresh = NewBlock(BlockSizeFor(length));
  if (fresh != nullptr) {
    std::memcpy(fresh, text, length);
    LengthField(fresh) = length;
    fresh[length] = '\0';
  }
  Release();
  m_pcText = fresh;
}

void NiCowString::Release() {
  DropUse(m_pcText);
  m_pcText = nullptr;
}

void NiCowString::Unshare(bool force) {
  if (m_pcText == nullptr) return;
  if (!force && Uses(m_pcText).load() <= 1) return;
  char* fresh = NewBlock(CapacityField(m_pcText));
  if (fresh == nullptr) return;
  const std::uint32_t length = LengthField(m_pcText);
  std::memcpy(fresh, m_pcText, length + 1);
  LengthField(fresh) = length;
  DropUse(m_pcText);
  m_pcText = fresh;
}

std::uint32_t NiCowString::Length() const { return m_pcText != nullptr ? LengthField(m_pcText) : 0; }

char NiCowString::GetAt(std::uint32_t index) const { return index < Length() ? m_pcText[index] : '\0'; }

std::uint32_t NiCowString::GetCapacity() const { return m_pcText != nullptr ? CapacityField(m_pcText) : 0; }

std::uint32_t NiCowString::GetUseCount() const { return m_pcText != nullptr ? Uses(m_pcText).load() : 0; }

int NiCowString::Compare(const char* text) const {
  if (m_pcText == nullptr || text == nullptr) {
    if (m_pcText == nullptr && text == nullptr) return 0;
    if (m_pcText == nullptr) return -static_cast<int>(static_cast<unsigned char>(text[0]));
    return static_cast<unsigned char>(m_pcText[0]);
  }
  for (const char* a = m_pcText;; ++a, ++text) {
    const auto x = static_cast<unsigned char>(*a);
    const auto y = static_cast<unsigned char>(*text);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

int NiCowString::CompareNoCase(const char* text) const {
  if (m_pcText == nullptr || text == nullptr) return Compare(text);
  return CompareNoCaseText(m_pcText, text);
}

bool NiCowString::EqualsNoCase(const char* text) const {
  if (text == nullptr || m_pcText == nullptr) return text == m_pcText;
  return Length() == TextLength(text) && CompareNoCaseText(m_pcText, text) == 0;
}

bool NiCowString::ContainsNoCase(const char* text) const {
  if (text == nullptr || m_pcText == nullptr) return false;
  if (text == m_pcText) return true;
  const std::uint32_t length = Length();
  for (std::uint32_t i = 0; i < length; ++i) {
    if (MatchesNoCaseAt(m_pcText + i, text)) return true;
  }
  return false;
}

bool NiCowString::Contains(const char* text) const {
  if (m_pcText == nullptr || text == nullptr || m_pcText[0] == '\0' || text[0] == '\0') {
    return false;
  }
  return std::strstr(m_pcText, text) != nullptr;
}

std::int32_t NiCowString::Find(char c, std::uint32_t start) const {
  const std::uint32_t length = Length();
  if (m_pcText == nullptr || start >= length) return -1;
  const void* found = std::memchr(m_pcText + start, c, length - start);
  return found != nullptr ? static_cast<std::int32_t>(static_cast<const char*>(found) - m_pcText) : -1;
}

std::int32_t NiCowString::FindReverse(char c) const {
  if (m_pcText == nullptr || c == '\0') return -1;
  for (std::uint32_t i = Length(); i > 0; --i) {
    if (m_pcText[i - 1] == c) return static_cast<std::int32_t>(i - 1);
  }
  return -1;
}

NiCowString NiCowString::Mid(std::uint32_t begin, std::uint32_t end) const {
  NiCowString result;
  const std::uint32_t length = Length();
  if (!(begin < end && begin < length && end <= length)) return result;
  result.m_pcText = NewBlock(BlockSizeFor(end - begin));
  if (result.m_pcText != nullptr) {
    std::memcpy(result.m_pcText, m_pcText + begin, end - begin);
    result.SetLength(end - begin);
  }
  return result;
}

NiCowString NiCowString::Left(std::uint32_t count) const {
  const std::uint32_t length = std::min(count, Length());
  if (length == 0) return NiCowString();
  return Mid(0, length);
}

bool NiCowString::ToFloat(float& value) const {
  if (m_pcText == nullptr) return false;
  value = static_cast<float>(std::strtod(m_pcText, nullptr));
  if (value != 0.0f) return true;
  return std::strchr(m_pcText, '-') != nullptr || std::strchr(m_pcText, '0') != nullptr;
}

bool NiCowString::ToInt(std::int32_t& value) const {
  if (m_pcText == nullptr) return false;
  long parsed = std::strtol(m_pcText, nullptr, 10);
  if (parsed > INT32_MAX) parsed = INT32_MAX;
  if (parsed < INT32_MIN) parsed = INT32_MIN;
  value = static_cast<std::int32_t>(parsed);
  if (value != 0) return true;
  return std::strchr(m_pcText, '-') != nullptr || std::strchr(m_pcText, '0') != nullptr;
}

bool NiCowString::Reserve(std::uint32_t extra) {
  const std::uint32_t length = Length();
  if (m_pcText != nullptr && CapacityField(m_pcText) - kHeaderSize >= length + extra + 1) {
    return false;
  }
  char* fresh = NewBlock(BlockSizeFor(length + extra));
  if (fresh == nullptr) return false;
  if (m_pcText != nullptr) std::memcpy(fresh, m_pcText, length + 1);
  LengthField(fresh) = length;
  DropUse(m_pcText);
  m_pcText = fresh;
  return true;
}

void NiCowString::AppendBytes(const char* text, std::uint32_t count) {
  if (text == nullptr || count == 0) return;
  // Appending a part of the string itself: the old block is held until the
  // bytes have been copied.
  char* held = nullptr;
  if (m_pcText != nullptr && text >= m_pcText && text < m_pcText + CapacityField(m_pcText)) {
    held = m_pcText;
    AddUse(held);
  }
  if (!Reserve(count) && m_pcText != nullptr && Uses(m_pcText).load() > 1) Unshare();
  if (m_pcText != nullptr && CapacityField(m_pcText) - kHeaderSize >= Length() + count + 1) {
    const std::uint32_t length = Length();
    std::memcpy(m_pcText + length, text, count);
    SetLength(length + count);
  }
  DropUse(held);
}

void NiCowString::Append(const char* text) { AppendBytes(text, TextLength(text)); }

void NiCowString::AppendChar(char c) {
  if (c == '\0') return;  // the text ends at its first zero
  AppendBytes(&c, 1);
}

void NiCowString::ToLower() {
  Unshare();
  if (m_pcText == nullptr) return;
  for (char* c = m_pcText; *c != '\0'; ++c) *c = Lower(*c);
}

void NiCowString::Replace(const char* pattern, const char* replacement) {
  if (pattern == nullptr || replacement == nullptr || m_pcText == nullptr) return;
  const std::uint32_t p = TextLength(pattern);
  const std::uint32_t q = TextLength(replacement);
  if (p == 0) return;
  std::uint32_t count = 0;
  for (const char* at = std::strstr(m_pcText, pattern); at != nullptr; at = std::strstr(at + p, pattern)) {
    ++count;
  }
  if (count == 0) return;
  const std::uint32_t length = Length();
  const std::int64_t newLength = static_cast<std::int64_t>(length) +
                                 static_cast<std::int64_t>(count) * (static_cast<std::int64_t>(q) - p);
  if (newLength > 0xFFFFFF00LL) return;
  // The replacement may lie inside the string: it is copied first.
  NiCowString copy(replacement);
  if (newLength <= length) {
    Unshare();
  } else if (!Reserve(static_cast<std::uint32_t>(newLength - length))) {
    Unshare();
  }
  if (m_pcText == nullptr || CapacityField(m_pcText) - kHeaderSize < newLength + 1) return;
  const char* with = copy.GetText() != nullptr ? copy.GetText() : "";
  char* at = m_pcText;
  std::uint32_t current = length;
  for (std::uint32_t i = 0; i < count; ++i) {
    at = std::strstr(at, pattern);
    if (at == nullptr) break;
    const std::uint32_t tail = current - static_cast<std::uint32_t>(at - m_pcText) - p;
    std::memmove(at + q, at + p, tail + 1);
    std::memcpy(at, with, q);
    current = current - p + q;
    at += q;
  }
  SetLength(current);
}

void NiCowString::FormatArguments(const char* format, va_list arguments) {
  if (format == nullptr) {
    Release();
    return;
  }
  // The arguments may point into this string: its block is held until the
  // text is made.
  char* held = m_pcText;
  AddUse(held);
  std::uint32_t size = m_pcText != nullptr ? CapacityField(m_pcText) - kHeaderSize : 0;
  char* fresh = nullptr;
  for (;;) {
    if (fresh != nullptr) NiRawFree(BlockOf(fresh));
    size = size != 0 ? size * 2 : 1;
    fresh = NewBlock(BlockSizeFor(size));
    if (fresh == nullptr) break;
    const std::uint32_t room = CapacityField(fresh) - kHeaderSize;
    va_list copy;
    va_copy(copy, arguments);
    const int written = std::vsnprintf(fresh, room, format, copy);
    va_end(copy);
    if (written < 0) {
      fresh[0] = '\0';
      LengthField(fresh) = 0;
      break;
    }
    if (static_cast<std::uint32_t>(written) + 1 < room) {
      LengthField(fresh) = static_cast<std::uint32_t>(written);
      break;
    }
    if (size > 0x40000000u) {  // no end in sight: keep what fitted
      NiRawFree(BlockOf(fresh));
      fresh = nullptr;
      break;
    }
  }
  Release();
  m_pcText = fresh;
  DropUse(held);
}

void NiCowString::Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  FormatArguments(format, arguments);
  va_end(arguments);
}

void NiCowString::FromInt(std::int32_t value) { Format("%d", static_cast<int>(value)); }

void NiCowString::FromFloat(float value) {
  Format("%f", static_cast<double>(value));
  Replace(",", ".");
}

void NiCowString::UpdateLength() {
  if (m_pcText == nullptr) return;
  const std::uint32_t room = CapacityField(m_pcText) - kHeaderSize;
  const void* end = std::memchr(m_pcText, '\0', room);
  const std::uint32_t length =
      end != nullptr ? static_cast<std::uint32_t>(static_cast<const char*>(end) - m_pcText) : room - 1;
  SetLength(length);
}

NiCowString operator+(const NiCowString& left, char right) {
  NiCowString result(left);
  result.AppendChar(right);
  return result;
}

NiCowString operator+(const NiCowString& left, const NiCowString& right) {
  NiCowString result(left);
  result.Append(right.GetText());
  return result;
}

NiCowString operator+(const NiCowString& left, const char* right) {
  NiCowString result(left);
  result.Append(right);
  return result;
}
