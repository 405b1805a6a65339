#pragma once
// Holds a task-system lock for a scope.
#include "engine/floodgate/NiFloodgateLock.h"

class NiFloodgateScopedLock {
 public:
  explicit NiFloodgateScopedLock(NiFloodgateLock& lock) : m_kLock(lock) { m_kLock.Lock(); }
  ~NiFloodgateScopedLock() { m_kLock.Unlock(); }
  NiFloodgateScopedLock(const NiFloodgateScopedLock&) = delete;
  NiFloodgateScopedLock& operator=(const NiFloodgateScopedLock&) = delete;

 private:
  NiFloodgateLock& m_kLock;
};
