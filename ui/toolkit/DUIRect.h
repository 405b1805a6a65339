#pragma once
// A rectangle of 32-bit coordinates: left and top inclusive, right and
// bottom exclusive.
#include <cstdint>

struct DUIRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  bool operator==(const DUIRect&) const = default;
};

struct DUIPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const DUIPoint&) const = default;
};
