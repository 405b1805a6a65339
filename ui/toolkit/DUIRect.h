#pragma once
// A rectangle of 32-bit coordinates: left and top inclusive, right and
// bottom exclusive.
#include <cstdint>
#include <limits>

// a + b held within the 32-bit range, so that a position plus a size never
// wraps however large the values a caller hands in.
inline constexpr std::int32_t DUIClampedSum(std::int64_t a, std::int64_t b) {
  const std::int64_t sum = a + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

struct DUIRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t Width() const { return DUIClampedSum(right, -static_cast<std::int64_t>(left)); }
  std::int32_t Height() const { return DUIClampedSum(bottom, -static_cast<std::int64_t>(top)); }
  // A button texture holds four state images side by side: the rectangle
  // keeps its first quarter (right moves left by three quarters of the width,
  // divided toward zero).
  void KeepFirstQuarter() { right = DUIClampedSum(right, -(static_cast<std::int64_t>(Width()) * 3 / 4)); }
  bool operator==(const DUIRect&) const = default;
};

struct DUIPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const DUIPoint&) const = default;
};
