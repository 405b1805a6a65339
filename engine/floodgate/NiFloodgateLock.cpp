#include "engine/floodgate/NiFloodgateLock.h"

#include "platform/Thread.h"

void NiFloodgateLock::Lock() {
  m_kSection.Enter();
  m_uiOwner.store(platform::CurrentThreadId(), std::memory_order_release);
  ++m_uiLockCount;
}

bool NiFloodgateLock::Unlock() {
  if (!IsHeldByCaller() || m_uiLockCount == 0) return false;
  if (--m_uiLockCount == 0) m_uiOwner.store(0, std::memory_order_release);
  m_kSection.Leave();
  return true;
}

bool NiFloodgateLock::IsHeldByCaller() const {
  return m_uiOwner.load(std::memory_order_acquire) == platform::CurrentThreadId();
}
