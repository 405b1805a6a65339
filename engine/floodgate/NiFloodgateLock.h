#pragma once
// The lock of one part of the task system (a pool, the manager, the worker
// pool, a task). It is a recursive critical section that also records the
// thread holding it and how often that thread has entered it, so that a
// release by any other thread can be refused instead of corrupting the lock.
#include <atomic>
#include <cstdint>

#include "platform/Sync.h"

class NiFloodgateLock {
 public:
  NiFloodgateLock() = default;
  NiFloodgateLock(const NiFloodgateLock&) = delete;
  NiFloodgateLock& operator=(const NiFloodgateLock&) = delete;

  void Lock();
  // False (and nothing changes) when the calling thread does not hold the
  // lock.
  bool Unlock();

  // The holding thread's id, 0 when free.
  std::uint32_t GetOwner() const { return m_uiOwner.load(std::memory_order_acquire); }
  // How often the holder has entered; meaningful to the holder only.
  std::uint32_t GetLockCount() const { return m_uiLockCount; }
  bool IsHeldByCaller() const;

 private:
  platform::CriticalSection m_kSection;
  std::atomic<std::uint32_t> m_uiOwner{0};
  std::uint32_t m_uiLockCount = 0;
};
