#pragma once
// The game clock in one packed word: bits 0..7 year, 8..11 month (1..12),
// 12..17 day (1..30), 18..22 hour, 23..28 minute; bits 29..31 are 0. The
// game calendar has 12 months of 30 days; periods of items, timed lists and
// stored mercenaries count in its hour numbers.
#include <cstdint>

class cltGameDate {
 public:
  cltGameDate() = default;
  explicit cltGameDate(std::uint32_t word) : word_(word) {}

  // Masks each value to its width and stores the word.
  void Set(int year, int month, int day, int hour, int minute);
  void SetWord(std::uint32_t word) { word_ = word; }
  void Clear() { word_ = 0; }
  std::uint32_t GetWord() const { return word_; }
  int GetYear() const { return static_cast<int>(word_ & 0xFF); }
  int GetMonth() const { return static_cast<int>((word_ >> 8) & 0x0F); }
  int GetDay() const { return static_cast<int>((word_ >> 12) & 0x3F); }
  int GetHour() const { return static_cast<int>((word_ >> 18) & 0x1F); }
  int GetMinute() const { return static_cast<int>((word_ >> 23) & 0x3F); }

  // Day number = day + 30 x month + 360 x year - 31 (year 0, month 1, day 1
  // is day 0); hour number = 24 x day number + hour.
  std::int32_t GetDayNumber() const;
  std::int32_t GetHourNumber() const;

 private:
  std::uint32_t word_ = 0;
};
