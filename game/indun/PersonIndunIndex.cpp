#include "game/indun/PersonIndunIndex.h"

#include <string_view>

namespace personindun {

int IndexByCode(const char16_t* code) {
  if (code == nullptr) return 0;
  std::size_t n = 0;
  while (n < 128 && code[n] != 0) ++n;
  const std::u16string_view name(code, n);
  struct Entry {
    std::u16string_view code;
    int index;
  };
  static constexpr Entry kCodes[] = {
      {u"TEST", 9},   {u"SECRET", 1}, {u"ARACHNE", 2}, {u"DEATH", 3},   {u"TOWER1", 4},
      {u"TOWER2", 5}, {u"TOWER3", 6}, {u"LERNA", 7},   {u"CONSTAN", 8},
  };
  for (const Entry& e : kCodes) {
    if (e.code == name) return e.index;
  }
  return 0;
}

}  // namespace personindun
