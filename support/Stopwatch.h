#pragma once
// Measures running time on the high-resolution counter, less the time spent
// paused. The counter's frequency is read once per process, by the first
// stopwatch made.
#include <cstdint>

class Stopwatch {
 public:
  Stopwatch();

  // Starts (again) from zero, not paused.
  void Start();
  // Pausing stops the count until Resume; a second Pause or a Resume while
  // running changes nothing.
  void Pause();
  void Resume();
  bool IsPaused() const { return paused_ != 0; }

  // Counter ticks run since Start, without the paused spans; 0 before Start.
  std::int64_t ElapsedTicks() const;
  // Whole seconds and milliseconds of the same, truncated.
  std::uint32_t ElapsedSeconds() const;
  std::uint64_t ElapsedMilliseconds() const;

  static std::int64_t Frequency();

 private:
  std::int64_t start_ = 0;
  std::int64_t pausedAt_ = 0;
  std::int64_t pausedTotal_ = 0;
  std::int32_t paused_ = 0;
};
