#include "engine/system/NiDebugStringList.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/system/NiMemObject.h"

NiDebugStringList::~NiDebugStringList() { RemoveAll(); }

void NiDebugStringList::Add(char* text) {
  if (text != nullptr) m_kTexts.push_back(text);
}

void NiDebugStringList::RemoveAll() {
  for (char* text : m_kTexts) NiRawFree(text);
  m_kTexts.clear();
}

namespace {

std::size_t LabelLength(const char* label) { return label != nullptr ? std::strlen(label) : 0; }

// A new text of `size` bytes (terminator included) formatted with cutting.
char* Build(std::size_t size, const char* format, ...) {
  auto* text = static_cast<char*>(NiRawAlloc(size));
  if (text == nullptr) return nullptr;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, size, format, arguments);
  va_end(arguments);
  return text;
}

const char* Label(const char* label) { return label != nullptr ? label : ""; }

}  // namespace

char* NiDebugHeader(const char* className) {
  return Build(LabelLength(className) + 9, "--- %s ---", Label(className));
}

char* NiDebugBool(const char* label, bool value) {
  return Build(LabelLength(label) + 9, value ? "%s = true" : "%s = false", Label(label));
}

char* NiDebugChar(const char* label, char value) {
  return Build(LabelLength(label) + 5, "%s = %c", Label(label), value);
}

char* NiDebugByte(const char* label, std::uint8_t value) {
  return Build(LabelLength(label) + 7, "%s = %u", Label(label), static_cast<unsigned>(value));
}

char* NiDebugShort(const char* label, std::int16_t value) {
  return Build(LabelLength(label) + 10, "%s = %hd", Label(label), value);
}

char* NiDebugUShort(const char* label, std::uint16_t value) {
  return Build(LabelLength(label) + 9, "%s = %hu", Label(label), value);
}

char* NiDebugInt(const char* label, std::int32_t value) {
  return Build(LabelLength(label) + 15, "%s = %d", Label(label), static_cast<int>(value));
}

char* NiDebugUInt(const char* label, std::uint32_t value) {
  return Build(LabelLength(label) + 14, "%s = %u", Label(label), static_cast<unsigned>(value));
}

char* NiDebugFloat(const char* label, float value) {
  return Build(LabelLength(label) + 20, "%s = %g", Label(label), static_cast<double>(value));
}

char* NiDebugPointer(const char* label, const void* value) {
  // Room for a 64-bit address ("0x" and sixteen digits) in either program.
  return Build(LabelLength(label) + 24, "%s = %p", Label(label), value);
}

char* NiDebugText(const char* label, const char* value) {
  if (value == nullptr) return Build(LabelLength(label) + 8, "%s = NULL", Label(label));
  return Build(LabelLength(label) + std::strlen(value) + 4, "%s = %s", Label(label), value);
}

char* NiDebugEnum(const char* label, std::uint32_t value, const char* const* names, std::uint32_t count) {
  std::size_t longest = std::strlen("UNKNOWN!!!");
  for (std::uint32_t i = 0; i < count; ++i) {
    if (names[i] != nullptr && std::strlen(names[i]) > longest) longest = std::strlen(names[i]);
  }
  const std::size_t size = LabelLength(label) + 4 + longest;
  if (value < count && names[value] != nullptr) {
    return Build(size, "%s = %s", Label(label), names[value]);
  }
  return Build(size, "%s = UNKNOWN!!!", Label(label));
}
