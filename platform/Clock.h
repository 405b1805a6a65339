#pragma once
// Millisecond and high-resolution clocks, and the local date and time.
#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, wrapping at 2^32 (timeGetTime).
std::uint32_t TimeGetTime();
// The high-resolution counter and its ticks per second.
std::int64_t PerformanceCounter();
std::int64_t PerformanceFrequency();

struct DateTime {
  int year, month, day, dayOfWeek, hour, minute, second, milliseconds;
};
DateTime LocalDateTime();

}  // namespace platform
