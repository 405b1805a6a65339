#include "engine/floodgate/NiFloodgateSemaphore.h"

#include "platform/Clock.h"
#include "platform/Thread.h"

namespace {

std::int64_t Deadline(std::uint32_t microseconds) {
  return platform::PerformanceCounter() +
         platform::PerformanceFrequency() * static_cast<std::int64_t>(microseconds) / 1000000;
}

}  // namespace

NiFloodgateSemaphore::NiFloodgateSemaphore(std::int32_t initialCount, std::int32_t maximumCount)
    : m_kWake(0, 0x7FFFFFFF), m_iMaximum(maximumCount < 1 ? 1 : maximumCount) {
  m_iCount.store(initialCount < 0 ? 0 : (initialCount > m_iMaximum ? m_iMaximum : initialCount),
                 std::memory_order_relaxed);
}

bool NiFloodgateSemaphore::Signal() {
  std::int32_t count = m_iCount.load(std::memory_order_relaxed);
  do {
    if (count >= m_iMaximum) return false;
  } while (!m_iCount.compare_exchange_weak(count, count + 1, std::memory_order_seq_cst,
                                           std::memory_order_relaxed));
  // A watching thread stops counting as watching before each look at the
  // count (and, when it gives up watching, counts itself asleep first):
  // either a thread still counted sees this signal, or this sees that there
  // are too few of them and wakes a sleeper.
  if (count + 1 > m_iSpinners.load(std::memory_order_seq_cst) &&
      m_iSleepers.load(std::memory_order_seq_cst) > 0) {
    m_kWake.Release(1);
  }
  return true;
}

bool NiFloodgateSemaphore::TryTake() {
  std::int32_t count = m_iCount.load(std::memory_order_relaxed);
  while (count > 0) {
    if (m_iCount.compare_exchange_weak(count, count - 1, std::memory_order_seq_cst,
                                       std::memory_order_relaxed)) {
      return true;
    }
  }
  return false;
}

bool NiFloodgateSemaphore::Take(std::uint32_t timeoutMs, std::uint32_t spinMicroseconds,
                                std::int32_t maxSpinners) {
  if (TryTake()) return true;
  if (timeoutMs == 0) return false;
  const bool forever = timeoutMs == platform::kInfinite;
  const std::int64_t deadline = forever ? 0 : Deadline(timeoutMs * 1000u);
  // Threads that watch keep their processors busy: a few are enough to
  // take the next signals at once, the others sleep.
  if (spinMicroseconds > 0 && m_iSpinners.fetch_add(1, std::memory_order_seq_cst) >= maxSpinners) {
    m_iSpinners.fetch_sub(1, std::memory_order_seq_cst);
    spinMicroseconds = 0;
  }
  if (spinMicroseconds > 0) {
    const std::int64_t end = Deadline(spinMicroseconds);
    for (;;) {
      for (int i = 0; i < 64; ++i) {
        if (m_iCount.load(std::memory_order_relaxed) > 0) {
          // No longer counted as watching before taking: a signal given
          // while this thread still counts is one this thread's take sees.
          m_iSpinners.fetch_sub(1, std::memory_order_seq_cst);
          if (TryTake()) return true;
          m_iSpinners.fetch_add(1, std::memory_order_seq_cst);
        }
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
      }
      if (platform::PerformanceCounter() >= end) break;
      // Another thread of this processor (the submit thread, say) may be
      // the one that is to give the signal.
      platform::SleepMs(0);
    }
    m_iSleepers.fetch_add(1, std::memory_order_seq_cst);
    m_iSpinners.fetch_sub(1, std::memory_order_seq_cst);
  } else {
    m_iSleepers.fetch_add(1, std::memory_order_seq_cst);
  }
  for (;;) {
    if (TryTake()) break;
    std::uint32_t waitMs = platform::kInfinite;
    if (!forever) {
      const std::int64_t left = deadline - platform::PerformanceCounter();
      if (left <= 0) {
        m_iSleepers.fetch_sub(1, std::memory_order_seq_cst);
        return TryTake();
      }
      waitMs = static_cast<std::uint32_t>(left * 1000 / platform::PerformanceFrequency()) + 1;
    }
    // A wake-up another thread beat this one to finds nothing: sleep again.
    m_kWake.Wait(waitMs);
  }
  m_iSleepers.fetch_sub(1, std::memory_order_seq_cst);
  return true;
}

void NiFloodgateSemaphore::WaitWithoutTaking() {
  Take();
  // The signal goes straight back. When others filled the semaphore
  // meanwhile it is lost: the signals there stand for it.
  Signal();
}

void NiFloodgateSemaphore::Drain() {
  while (TryTake()) {
  }
}
