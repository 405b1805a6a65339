#include "support/cltDate.h"

cltDate::cltDate() { InitMonthTable(); }

cltDate::cltDate(int year, int month, int day) {
  InitMonthTable();
  Set(year, month, day);
}

void cltDate::InitMonthTable() {
  static constexpr std::uint8_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int i = 0; i < 12; ++i) monthDays_[i] = kDays[i];
}

bool cltDate::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void cltDate::Set(int year, int month, int day) {
  year_ = static_cast<std::uint16_t>(year);
  month_ = static_cast<std::uint8_t>(month);
  day_ = static_cast<std::uint8_t>(day);
}

std::int32_t cltDate::GetDayNumber() const {
  const std::int32_t y = static_cast<std::int32_t>(year_) - 1;
  std::int32_t n = 365 * y + y / 4 - y / 100 + y / 400;
  const int months = month_ >= 1 && month_ <= 12 ? month_ - 1 : 0;
  for (int m = 0; m < months; ++m) {
    n += m == 1 && IsLeapYear(year_) ? 29 : monthDays_[m];
  }
  return n + day_;
}

void cltDate::SetFromDayNumber(std::int32_t dayNumber) {
  const std::int32_t q = dayNumber / 146097;
  const std::int32_t r = dayNumber - 146097 * q;
  std::int32_t y = r / 365;
  std::int32_t d = r - 365 * y - (y / 4 - y / 100 + y / 400);
  if (d <= 0) {
    d += 365 + (IsLeapYear(y) ? 1 : 0);
    --y;
  }
  year_ = static_cast<std::uint16_t>(y + 1 + 400 * q);
  InitMonthTable();
  if (IsLeapYear(year_)) monthDays_[1] = 29;
  int month = 0;
  while (month < 11 && d > monthDays_[month]) {
    d -= monthDays_[month];
    ++month;
  }
  month_ = static_cast<std::uint8_t>(month + 1);
  day_ = static_cast<std::uint8_t>(d);
  monthDays_[1] = 28;
}

void cltDate::AddDays(std::int32_t days) { SetFromDayNumber(GetDayNumber() + days); }
