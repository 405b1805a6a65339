#include "support/IsAlphaNumericText.h"

int IsAlphaNumericText(const char16_t* text) {
  if (text == nullptr || text[0] == 0) return 0;
  for (const char16_t* p = text; *p != 0; ++p) {
    const char16_t c = *p;
    const bool ok = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    if (!ok) return 0;
  }
  return 1;
}
