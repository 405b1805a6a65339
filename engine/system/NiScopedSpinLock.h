#pragma once
// Holds a critical section for a scope. Locks that are held only for a few
// operations are tried a number of times before the thread sleeps on them:
// under contention the holder is usually done before a sleep would even
// begin.
#include "platform/Sync.h"

class NiScopedSpinLock {
 public:
  static constexpr int kAttempts = 64;

  explicit NiScopedSpinLock(platform::CriticalSection& lock) : m_kLock(lock) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (m_kLock.TryEnter()) return;
    }
    m_kLock.Enter();
  }
  ~NiScopedSpinLock() { m_kLock.Leave(); }
  NiScopedSpinLock(const NiScopedSpinLock&) = delete;
  NiScopedSpinLock& operator=(const NiScopedSpinLock&) = delete;

 private:
  platform::CriticalSection& m_kLock;
};
