#include "engine/main/shader/NiFragmentCodeBlock.h"

#include <cctype>

bool NiFragmentCodeBlock::FieldContains(const NiFixedString& field, const char* text) {
  if (text == nullptr || !field.Exists()) return false;
  if (field.GetText() == text) return true;
  if (text[0] == '\0') return false;
  const char* haystack = field.GetText();
  for (; *haystack != '\0'; ++haystack) {
    const char* a = haystack;
    const char* b = text;
    while (*a != '\0' && *b != '\0' &&
           std::tolower(static_cast<unsigned char>(*a)) == std::tolower(static_cast<unsigned char>(*b))) {
      ++a;
      ++b;
    }
    if (*b == '\0') return true;
  }
  return false;
}
