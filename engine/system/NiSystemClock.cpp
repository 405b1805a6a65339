#include "engine/system/NiSystemClock.h"

#include "platform/Clock.h"

namespace {
struct ClockBase {
  std::int64_t start = platform::PerformanceCounter();
  std::int64_t frequency = platform::PerformanceFrequency();
};
}  // namespace

float NiElapsedSecs() {
  static const ClockBase base;  // latched on the first call
  const std::int64_t now = platform::PerformanceCounter();
  if (base.frequency <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(now - base.start) / static_cast<double>(base.frequency));
}

std::uint32_t NiGetPerformanceCounter() { return static_cast<std::uint32_t>(platform::PerformanceCounter()); }
