#pragma once
// A semaphore of the task system with an interlocked count of its
// outstanding signals beside it, so that a thread can ask whether a signal
// is waiting without taking it.
#include <atomic>
#include <cstdint>

#include "platform/Sync.h"

class NiFloodgateSemaphore {
 public:
  NiFloodgateSemaphore(std::int32_t initialCount, std::int32_t maximumCount);
  NiFloodgateSemaphore(const NiFloodgateSemaphore&) = delete;
  NiFloodgateSemaphore& operator=(const NiFloodgateSemaphore&) = delete;

  // Gives one signal and counts it; false when the semaphore is full (the
  // signals already waiting then stand for this one).
  bool Signal();
  // Takes one signal, waiting at most the time (platform::kInfinite: without
  // limit); false when none came.
  bool Take(std::uint32_t timeoutMs = platform::kInfinite);
  // Waits until a signal is there without consuming it.
  void WaitWithoutTaking();
  // Takes every outstanding signal off.
  void Drain();

  std::int32_t GetOutstanding() const { return m_iOutstanding.load(std::memory_order_acquire); }
  std::int32_t GetMaximum() const { return m_iMaximum; }

 private:
  platform::Semaphore m_kSemaphore;
  std::atomic<std::int32_t> m_iOutstanding;
  std::int32_t m_iMaximum;
};
