#pragma once
// A calendar date with day numbers in the proleptic Gregorian calendar,
// 1 January of year 1 being day 1.
#include <cstdint>

class cltDate {
 public:
  cltDate();
  cltDate(int year, int month, int day);

  void InitMonthTable();  // the month lengths, February 28
  void Set(int year, int month, int day);
  std::int32_t GetDayNumber() const;
  void SetFromDayNumber(std::int32_t dayNumber);
  void AddDays(std::int32_t days);

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }

  static bool IsLeapYear(int year);

 private:
  std::uint16_t year_ = 1;
  std::uint8_t month_ = 1;
  std::uint8_t day_ = 1;
  std::uint8_t monthDays_[12];
};
