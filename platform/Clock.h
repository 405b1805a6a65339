#pragma once
// Millisecond and high-resolution clocks, and the local date and time.
#include <cstdint>
#include <ctime>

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
// The local calendar time of a time_t (seconds since 1970 UTC); false when
// the system cannot convert it.
bool LocalTimeOf(std::time_t when, std::tm& local);

}  // namespace platform
