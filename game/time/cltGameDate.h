#pragma once
// The game clock in one packed word: bits 0..7 year, 8..11 month (1..12),
// 12..17 day (1..30), 18..22 hour, 23..28 minute; bits 29..31 are 0. The
// game calendar has 12 months of 30 days.
#include <cstdint>

class cltGameTime {
 public:
  // Masks each value to its width and stores the word.
  void Set(int year, int month, int day, int hour, int minute);
  void Clear() { word_ = 0; }
  std::uint32_t GetWord() const { return word_; }
  int GetYear() const { return static_cast<int>(word_ & 0xFF); }
  int GetMonth() const { return static_cast<int>((word_ >> 8) & 0x0F); }
  int GetDay() const { return static_cast<int>((word_ >> 12) & 0x3F); }
  int GetHour() const { return static_cast<int>((word_ >> 18) & 0x1F); }
  int GetMinute() const { return static_cast<int>((word_ >> 23) & 0x3F); }

 private:
  std::uint32_t word_ = 0;
};
