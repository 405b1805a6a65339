// Clocks on clock_gettime(): the millisecond and high-resolution counters run
// on the monotonic clock, which like the Win32 ones starts near boot.
#include "platform/Clock.h"

#include <time.h>

namespace platform {

namespace {
timespec Now(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now;
}
}  // namespace

std::uint32_t TimeGetTime() {
  const timespec now = Now(CLOCK_MONOTONIC);
  // Unsigned arithmetic wraps at 2^32 as timeGetTime() does.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                    static_cast<std::uint64_t>(now.tv_nsec) / 1000000u);
}

std::int64_t PerformanceCounter() {
  const timespec now = Now(CLOCK_MONOTONIC);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::int64_t PerformanceFrequency() { return 1000000000; }

DateTime LocalDateTime() {
  const timespec now = Now(CLOCK_REALTIME);
  tm local{};
  const time_t seconds = now.tv_sec;
  localtime_r(&seconds, &local);
  DateTime result{};
  result.year = local.tm_year + 1900;
  result.month = local.tm_mon + 1;
  result.day = local.tm_mday;
  result.dayOfWeek = local.tm_wday;  // 0 is Sunday, as in SYSTEMTIME
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // no leap seconds in SYSTEMTIME
  result.milliseconds = static_cast<int>(now.tv_nsec / 1000000);
  return result;
}

bool LocalTimeOf(std::time_t when, std::tm& local) { return localtime_r(&when, &local) != nullptr; }

}  // namespace platform
