#pragma once
// The procedure of the submit thread "Floodgate: Submit Thread". Each pass
// completes the workflows the workers finished, takes up to
// kNewWorkflowsPerPass new workflows from the manager's incoming ring into
// one ring per priority, and dispatches every waiting workflow, highest
// priority first: prepares and stages it and queues its jobs on the worker
// pool. When the manager stops, the loop finishes what it dispatched and
// aborts what is still waiting.
#include <atomic>
#include <cstdint>

#include "engine/floodgate/NiTFloodgateRing.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiThreadProcedure.h"

class NiFloodgateManager;
class NiFloodgateWorkflow;

class NiFloodgateSubmitLoop : public NiMemObject, public NiThreadProcedure {
 public:
  static constexpr std::uint32_t kPriorityCount = 4;
  static constexpr std::uint32_t kNewWorkflowsPerPass = 8;
  // Microseconds the thread watches for work before it sleeps.
  static constexpr std::uint32_t kSpinMicroseconds = 50;

  explicit NiFloodgateSubmitLoop(NiFloodgateManager* manager);
  ~NiFloodgateSubmitLoop();

  std::uint32_t ThreadProcedure(NiOSThread* thread) override;

  // Workflows waiting in the priority rings.
  std::uint32_t GetWaitingCount() const { return m_uiWaiting.load(std::memory_order_acquire); }

 private:
  // Completes the workflows on the completed list; true when there were
  // any.
  bool CompleteFinished(bool takeSignals);
  void TakeNew();
  void Dispatch();
  void Finish(NiFloodgateWorkflow* workflow);
  void AbortWaiting();

  NiTFloodgateRing<NiFloodgateWorkflow*> m_akRings[kPriorityCount];
  std::atomic<std::uint32_t> m_uiWaiting{0};
  // Dispatched and not yet completed; the submit thread's own count.
  std::uint32_t m_uiDispatched = 0;
  NiFloodgateManager* m_pkManager;
};
