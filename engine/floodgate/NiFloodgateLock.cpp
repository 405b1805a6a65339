#include "engine/floodgate/NiFloodgateLock.h"

#include "platform/Thread.h"

namespace {

// The calling thread's id, asked of the system once per thread: locks are
// taken often, and asking costs a system call.
std::uint32_t CallerId() {
  thread_local const std::uint32_t id = platform::CurrentThreadId();
  return id;
}

}  // namespace

void NiFloodgateLock::Lock() {
  m_kSection.Enter();
  m_uiOwner.store(CallerId(), std::memory_order_release);
  ++m_uiLockCount;
}

bool NiFloodgateLock::Unlock() {
  if (!IsHeldByCaller() || m_uiLockCount == 0) return false;
  if (--m_uiLockCount == 0) m_uiOwner.store(0, std::memory_order_release);
  m_kSection.Leave();
  return true;
}

bool NiFloodgateLock::IsHeldByCaller() const {
  return m_uiOwner.load(std::memory_order_acquire) == CallerId();
}
