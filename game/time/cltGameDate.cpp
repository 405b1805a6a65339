#include "game/time/cltGameDate.h"

void cltGameDate::Set(int year, int month, int day, int hour, int minute) {
  word_ = (static_cast<std::uint32_t>(year) & 0xFF) | ((static_cast<std::uint32_t>(month) & 0x0F) << 8) |
          ((static_cast<std::uint32_t>(day) & 0x3F) << 12) |
          ((static_cast<std::uint32_t>(hour) & 0x1F) << 18) |
          ((static_cast<std::uint32_t>(minute) & 0x3F) << 23);
}

std::int32_t cltGameDate::GetDayNumber() const { return GetDay() + 30 * GetMonth() + 360 * GetYear() - 31; }

// At most 24 x (63 + 450 + 91800) + 31: well inside 32 bits.
std::int32_t cltGameDate::GetHourNumber() const { return 24 * GetDayNumber() + GetHour(); }
