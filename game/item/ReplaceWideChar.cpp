#include "game/item/ReplaceWideChar.h"

int ReplaceWideChar(char16_t* text, char16_t from, char16_t to) {
  int count = 0;
  for (; text != nullptr && *text != 0; ++text) {
    if (*text == from) {
      *text = to;
      ++count;
    }
  }
  return count;
}
