#include "engine/system/NiOSThread.h"

#include <cstring>

#include "platform/Thread.h"

NiOSThread::NiOSThread(NiThreadProcedure* procedure, std::uint32_t stackSize)
    : m_uiStackSize(stackSize == kDefaultStackSize ? 0 : stackSize), m_pkProcedure(procedure) {}

NiOSThread* NiOSThread::Create(NiThreadProcedure* procedure, std::uint32_t stackSize) {
  NiOSThread* thread = new NiOSThread(procedure, stackSize);
  if (thread == nullptr) return nullptr;
  if (procedure != nullptr) {
    thread->m_spThread = platform::Thread::Create(
        [thread]() -> std::uint32_t {
          const std::uint32_t result = thread->m_pkProcedure->ThreadProcedure(thread);
          thread->m_uiReturnValue = result;
          thread->m_eStatus = COMPLETE;
          return result;
        },
        thread->m_uiStackSize);
  }
  if (thread->m_spThread == nullptr) {
    delete thread;
    return nullptr;
  }
  thread->m_uiPriority = NORMAL;
  thread->m_eStatus = SUSPENDED;
  thread->m_kAffinity.m_uiAffinityMask = static_cast<std::uint32_t>(platform::ProcessAffinityMask());
  return thread;
}

NiOSThread::~NiOSThread() {
  WaitForCompletion();
  m_pkProcedure = nullptr;
  // A thread that never ran is let go without running its body.
  m_spThread.reset();
  NiRawFree(m_pcName);
}

bool NiOSThread::SetPriority(std::uint32_t priority) {
  if (priority == m_uiPriority) return true;
  if (priority > TIME_CRITICAL || m_spThread == nullptr) return false;
  if (!m_spThread->SetPriority(static_cast<platform::ThreadPriority>(priority))) return false;
  m_uiPriority = priority;
  return true;
}

bool NiOSThread::SetAffinity(const NiProcessorAffinity& affinity) {
  if (m_spThread == nullptr) return false;
  std::uint64_t mask = affinity.m_uiAffinityMask;
  const std::uint64_t processMask = platform::ProcessAffinityMask();
  if (processMask != 0) mask &= processMask;
  return mask != 0 && m_spThread->SetAffinity(mask);
}

std::int32_t NiOSThread::Suspend() {
  if (m_spThread == nullptr || m_iSuspendCount == 0) return -1;
  const std::int32_t previous = m_iSuspendCount++;
  m_eStatus = SUSPENDED;
  return previous;
}

std::int32_t NiOSThread::Resume() {
  if (m_spThread == nullptr) return -1;
  if (m_iSuspendCount == 0) return 0;  // running already
  const std::int32_t previous = m_iSuspendCount;
  if (previous == 1) {
    // Marked running before it starts, so that the body's end is not
    // overwritten.
    m_eStatus = RUNNING;
    if (!m_spThread->Resume()) {
      m_eStatus = SUSPENDED;
      return -1;
    }
  }
  --m_iSuspendCount;
  return previous;
}

bool NiOSThread::WaitForCompletion() {
  if (m_eStatus != RUNNING || m_spThread == nullptr) return false;
  m_spThread->Wait();
  m_eStatus = COMPLETE;
  return true;
}

void NiOSThread::SetName(const char* name) {
  NiRawFree(m_pcName);
  m_pcName = nullptr;
  if (name == nullptr) return;
  const std::size_t length = std::strlen(name);
  m_pcName = static_cast<char*>(NiRawAlloc(length + 1));
  if (m_pcName != nullptr) std::memcpy(m_pcName, name, length + 1);
  if (m_spThread != nullptr) m_spThread->SetName(name);
}
