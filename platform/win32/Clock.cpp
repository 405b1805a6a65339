// Win32 clocks: timeGetTime, QueryPerformanceCounter and GetLocalTime.
#include "platform/Clock.h"

#include <windows.h>
#include <mmsystem.h>

namespace platform {

std::uint32_t TimeGetTime() { return ::timeGetTime(); }

std::int64_t PerformanceCounter() {
  LARGE_INTEGER counter;
  ::QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

std::int64_t PerformanceFrequency() {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return frequency.QuadPart;
}

DateTime LocalDateTime() {
  SYSTEMTIME local;
  ::GetLocalTime(&local);
  return DateTime{local.wYear, local.wMonth,  local.wDay,    local.wDayOfWeek,
                  local.wHour, local.wMinute, local.wSecond, local.wMilliseconds};
}

bool LocalTimeOf(std::time_t when, std::tm& local) { return localtime_s(&local, &when) == 0; }

}  // namespace platform
