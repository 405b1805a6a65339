#include "support/Stopwatch.h"

#include <atomic>

#include "platform/Clock.h"

namespace {

std::atomic<std::int64_t> g_frequency{0};

}  // namespace

Stopwatch::Stopwatch() {
  if (g_frequency.load(std::memory_order_acquire) == 0) {
    std::int64_t frequency = platform::PerformanceFrequency();
    if (frequency <= 0) frequency = 1;
    g_frequency.store(frequency, std::memory_order_release);
  }
}

std::int64_t Stopwatch::Frequency() { return g_frequency.load(std::memory_order_acquire); }

void Stopwatch::Start() {
  start_ = platform::PerformanceCounter();
  pausedAt_ = 0;
  pausedTotal_ = 0;
  paused_ = 0;
}

void Stopwatch::Pause() {
  if (paused_ != 0 || start_ == 0) return;
  pausedAt_ = platform::PerformanceCounter();
  paused_ = 1;
}

void Stopwatch::Resume() {
  if (paused_ == 0) return;
  pausedTotal_ += platform::PerformanceCounter() - pausedAt_;
  paused_ = 0;
}

std::int64_t Stopwatch::ElapsedTicks() const {
  if (start_ == 0) return 0;
  const std::int64_t now = paused_ != 0 ? pausedAt_ : platform::PerformanceCounter();
  const std::int64_t ticks = now - start_ - pausedTotal_;
  return ticks > 0 ? ticks : 0;
}

std::uint32_t Stopwatch::ElapsedSeconds() const {
  return static_cast<std::uint32_t>(ElapsedTicks() / Frequency());
}

std::uint64_t Stopwatch::ElapsedMilliseconds() const {
  const std::int64_t ticks = ElapsedTicks();
  const std::int64_t frequency = Frequency();
  return static_cast<std::uint64_t>(ticks / frequency * 1000 + (ticks % frequency) * 1000 / frequency);
}
