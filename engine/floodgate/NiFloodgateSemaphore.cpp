#include "engine/floodgate/NiFloodgateSemaphore.h"

NiFloodgateSemaphore::NiFloodgateSemaphore(std::int32_t initialCount, std::int32_t maximumCount)
    : m_kSemaphore(initialCount, maximumCount),
      m_iOutstanding(initialCount < 0 ? 0 : initialCount),
      m_iMaximum(maximumCount < 1 ? 1 : maximumCount) {}

bool NiFloodgateSemaphore::Signal() {
  // Counted first, so that the count never falls below the signals a waiter
  // can already see.
  m_iOutstanding.fetch_add(1, std::memory_order_acq_rel);
  if (m_kSemaphore.Release(1)) return true;
  m_iOutstanding.fetch_sub(1, std::memory_order_acq_rel);
  return false;
}

bool NiFloodgateSemaphore::Take(std::uint32_t timeoutMs) {
  if (!m_kSemaphore.Wait(timeoutMs)) return false;
  m_iOutstanding.fetch_sub(1, std::memory_order_acq_rel);
  return true;
}

void NiFloodgateSemaphore::WaitWithoutTaking() {
  m_kSemaphore.Wait(platform::kInfinite);
  // The signal goes straight back; the count never saw it leave. When others
  // filled the semaphore meanwhile it is lost, and the count follows.
  if (!m_kSemaphore.Release(1)) m_iOutstanding.fetch_sub(1, std::memory_order_acq_rel);
}

void NiFloodgateSemaphore::Drain() {
  while (Take(0)) {
  }
}
