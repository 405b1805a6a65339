#pragma once
// A semaphore of the task system with its count of outstanding signals
// kept beside it, so that a thread can ask whether a signal is waiting
// without taking it.
//
// The count lives in an atomic word, and the system semaphore below only
// puts threads to sleep and wakes them. A thread that will soon have work
// watches the count for a while before it sleeps (the spin of Take): a
// signal such a thread takes costs no system call and no wake-up, and a
// sleeping thread is woken only when there are more signals than watching
// threads to take them.
#include <atomic>
#include <cstdint>

#include "platform/Sync.h"

class NiFloodgateSemaphore {
 public:
  NiFloodgateSemaphore(std::int32_t initialCount, std::int32_t maximumCount);
  NiFloodgateSemaphore(const NiFloodgateSemaphore&) = delete;
  NiFloodgateSemaphore& operator=(const NiFloodgateSemaphore&) = delete;

  // Gives one signal; false when the maximum is outstanding already (the
  // signals waiting then stand for this one).
  bool Signal();
  // Takes one signal, waiting at most the time (platform::kInfinite: without
  // limit), the first `spinMicroseconds` of it watching the count before
  // sleeping, unless `maxSpinners` threads watch already; false when none
  // came.
  bool Take(std::uint32_t timeoutMs = platform::kInfinite, std::uint32_t spinMicroseconds = 0,
            std::int32_t maxSpinners = 1);
  // Waits until a signal is there without consuming it.
  void WaitWithoutTaking();
  // Takes every outstanding signal off.
  void Drain();

  std::int32_t GetOutstanding() const { return m_iCount.load(std::memory_order_acquire); }
  std::int32_t GetMaximum() const { return m_iMaximum; }

 private:
  bool TryTake();

  platform::Semaphore m_kWake;
  std::atomic<std::int32_t> m_iCount;
  std::atomic<std::int32_t> m_iSpinners{0};
  std::atomic<std::int32_t> m_iSleepers{0};
  std::int32_t m_iMaximum;
};
