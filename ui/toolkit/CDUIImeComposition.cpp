#include "ui/toolkit/CDUIImeComposition.h"

#include <cstring>

std::int32_t CDUIImeComposition::s_nCaret = 0;
std::uint8_t CDUIImeComposition::s_Attributes[kSize] = {};
std::uint32_t CDUIImeComposition::s_Clauses[kSize] = {};
std::int32_t CDUIImeComposition::s_nOriginX = 0;
std::int32_t CDUIImeComposition::s_nOriginY = 0;
std::int32_t CDUIImeComposition::s_nFirstTarget = -1;

CDUITextBuffer& CDUIImeComposition::Text() {
  static CDUITextBuffer text;
  return text;
}

void CDUIImeComposition::Clear() {
  s_nCaret = 0;
  Text().Clear();
  std::memset(s_Attributes, 0, sizeof(s_Attributes));
}
