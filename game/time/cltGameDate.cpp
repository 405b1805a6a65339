#include "game/time/cltGameTime.h"

void cltGameTime::Set(int year, int month, int day, int hour, int minute) {
  word_ = (static_cast<std::uint32_t>(year) & 0xFF) | ((static_cast<std::uint32_t>(month) & 0x0F) << 8) |
          ((static_cast<std::uint32_t>(day) & 0x3F) << 12) | ((static_cast<std::uint32_t>(hour) & 0x1F) << 18) |
          ((static_cast<std::uint32_t>(minute) & 0x3F) << 23);
}
