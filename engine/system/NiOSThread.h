#pragma once
// One operating-system thread of the engine. It is always created
// suspended, runs the body of a procedure object once resumed, and keeps a
// status its owner can poll. Priorities follow a seven-step scale from idle
// (0) over normal (3) to time critical (6).
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiProcessorAffinity.h"
#include "engine/system/NiThreadProcedure.h"

namespace platform {
class Thread;
}

class NiOSThread : public NiMemObject {
 public:
  enum Status : std::uint32_t { RUNNING = 0, SUSPENDED = 1, COMPLETE = 2 };
  enum Priority : std::uint32_t {
    IDLE = 0,
    LOWEST = 1,
    BELOW_NORMAL = 2,
    NORMAL = 3,
    ABOVE_NORMAL = 4,
    HIGHEST = 5,
    TIME_CRITICAL = 6,
  };
  static constexpr std::uint32_t kDefaultStackSize = 0xFFFFFFFFu;  // -1: the system's

  // A suspended thread that will run `procedure`, or null (no procedure, or
  // the system refuses the thread).
  static NiOSThread* Create(NiThreadProcedure* procedure, std::uint32_t stackSize = kDefaultStackSize);
  // Waits for a running body to return; a thread destroyed while suspended
  // never runs its body.
  ~NiOSThread();

  // True at once for the current priority, false above 6 or when the
  // system refuses.
  bool SetPriority(std::uint32_t priority);
  std::uint32_t GetPriority() const { return m_uiPriority; }
  // Limits the thread to the record's mask (within the process's own);
  // the stored record is left as it is.
  bool SetAffinity(const NiProcessorAffinity& affinity);
  const NiProcessorAffinity& GetAffinity() const { return m_kAffinity; }
  void SetStoredAffinity(const NiProcessorAffinity& affinity) { m_kAffinity = affinity; }

  // The previous suspend count, or -1. A thread can only be held before it
  // first runs: once its body has started, Suspend fails with -1.
  std::int32_t Suspend();
  std::int32_t Resume();
  // Waits for the body of a running thread to return; false at once for a
  // thread that is not running.
  bool WaitForCompletion();

  void SetName(const char* name);
  const char* GetName() const { return m_pcName; }
  Status GetStatus() const { return m_eStatus.load(); }
  std::uint32_t GetReturnValue() const { return m_uiReturnValue.load(); }
  std::uint32_t GetStackSize() const { return m_uiStackSize; }
  NiThreadProcedure* GetProcedure() const { return m_pkProcedure; }

 private:
  NiOSThread(NiThreadProcedure* procedure, std::uint32_t stackSize);

  NiProcessorAffinity m_kAffinity;
  std::uint32_t m_uiStackSize;
  NiThreadProcedure* m_pkProcedure;
  std::uint32_t m_uiPriority = NORMAL;
  // Written by the thread itself at its end and by the owner.
  std::atomic<Status> m_eStatus{SUSPENDED};
  std::atomic<std::uint32_t> m_uiReturnValue{0xFFFFFFFFu};
  std::unique_ptr<platform::Thread> m_spThread;
  std::int32_t m_iSuspendCount = 1;
  char* m_pcName = nullptr;
};
