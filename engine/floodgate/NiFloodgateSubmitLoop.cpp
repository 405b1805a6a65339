#include "engine/floodgate/NiFloodgateSubmitLoop.h"

#include "engine/floodgate/NiFloodgateCompletion.h"
#include "engine/floodgate/NiFloodgateJob.h"
#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/floodgate/NiFloodgateScopedLock.h"
#include "engine/floodgate/NiFloodgateWorkerPool.h"
#include "engine/floodgate/NiFloodgateWorkflow.h"
#include "platform/Thread.h"

NiFloodgateSubmitLoop::NiFloodgateSubmitLoop(NiFloodgateManager* manager) : m_pkManager(manager) {
  for (auto& ring : m_akRings) ring.Reserve(1);
}

// The loop ends with its rings emptied (AbortWaiting).
NiFloodgateSubmitLoop::~NiFloodgateSubmitLoop() = default;

std::uint32_t NiFloodgateSubmitLoop::ThreadProcedure(NiOSThread*) {
  NiFloodgateManager& manager = *m_pkManager;
  while (manager.GetState() == NiFloodgateManager::RUNNING) {
    // Sleep only with nothing in sight: every signal stands for work, but a
    // signal may come after its work was already seen and done, and one may
    // be lost when the semaphore is full, so the work itself decides.
    if (!manager.HasCompleted() && GetWaitingCount() == 0 && !manager.HasIncoming()) {
      manager.m_kSemaphore.Take(platform::kInfinite, kSpinMicroseconds);
    }
    CompleteFinished(true);
    TakeNew();
    Dispatch();
  }

  // What the workers still run is finished before the thread ends, so that
  // no workflow stays dispatched with its tasks locked by this thread.
  CompleteFinished(false);
  while (m_uiDispatched > 0) {
    if (!CompleteFinished(false)) manager.m_kSemaphore.Take(1);
  }
  AbortWaiting();
  return 0;
}

void NiFloodgateSubmitLoop::Finish(NiFloodgateWorkflow* workflow) {
  workflow->CompleteTasks();
  workflow->SetState(NiFloodgateWorkflow::COMPLETED);
  --m_uiDispatched;
  workflow->DecRefCount();  // the reference the run held
}

bool NiFloodgateSubmitLoop::CompleteFinished(bool takeSignals) {
  NiFloodgateCompletion* node = m_pkManager->m_kCompleted.TakeAll();
  if (node == nullptr) return false;
  while (node != nullptr) {
    NiFloodgateCompletion* next = node->m_pkNext;
    NiFloodgateWorkflow* workflow = node->m_pkWorkflow;
    node->m_pkWorkflow = nullptr;
    m_pkManager->m_kFreeNodes.Push(node);
    Finish(workflow);
    if (takeSignals) m_pkManager->m_kSemaphore.Take(0);
    node = next;
  }
  return true;
}

void NiFloodgateSubmitLoop::TakeNew() {
  NiFloodgateWorkflow* taken[kNewWorkflowsPerPass];
  std::uint32_t count = 0;
  {
    NiFloodgateScopedLock lock(m_pkManager->m_kLock);
    while (count < kNewWorkflowsPerPass && m_pkManager->m_kIncoming.Pop(taken[count])) ++count;
  }
  // Handled from the last taken to the first.
  for (std::uint32_t i = count; i-- > 0;) {
    NiFloodgateWorkflow* workflow = taken[i];
    workflow->ResetTasks();
    workflow->SetState(NiFloodgateWorkflow::QUEUED);
    if (!m_akRings[workflow->GetPriority()].Push(workflow)) {
      workflow->SetState(NiFloodgateWorkflow::ABORTED);
      workflow->DecRefCount();
      continue;
    }
    m_uiWaiting.fetch_add(1, std::memory_order_acq_rel);
  }
}

void NiFloodgateSubmitLoop::Dispatch() {
  NiFloodgateWorkerPool* pool = m_pkManager->m_pkWorkerPool;
  for (std::uint32_t priority = kPriorityCount; priority-- > 0;) {
    NiTFloodgateRing<NiFloodgateWorkflow*>& ring = m_akRings[priority];
    const std::uint32_t count = ring.GetCount();
    for (std::uint32_t i = 0; i < count; ++i) {
      NiFloodgateWorkflow* workflow = nullptr;
      ring.Pop(workflow);
      if (workflow->GetState() != NiFloodgateWorkflow::QUEUED) {
        workflow->DecRefCount();
      } else if (!workflow->Prepare()) {
        workflow->SetState(NiFloodgateWorkflow::ABORTED);
        workflow->DecRefCount();
      } else {
        workflow->Stage();
        workflow->SetState(NiFloodgateWorkflow::DISPATCHED);
        ++m_uiDispatched;
        if (!workflow->QueueJobs(*pool)) {
          // No sync job closes it: once its jobs have run it is done here.
          for (std::uint32_t j = 0; j < workflow->GetJobCount(); ++j) {
            while (!workflow->GetJob(j)->IsDone()) platform::SleepMs(0);
          }
          Finish(workflow);
        }
      }
      m_uiWaiting.fetch_sub(1, std::memory_order_acq_rel);
      m_pkManager->m_kSemaphore.Take(0);
    }
  }
}

void NiFloodgateSubmitLoop::AbortWaiting() {
  for (std::uint32_t priority = kPriorityCount; priority-- > 0;) {
    NiFloodgateWorkflow* workflow = nullptr;
    while (m_akRings[priority].Pop(workflow)) {
      workflow->SetState(NiFloodgateWorkflow::ABORTED);
      workflow->ResetTasks();
      workflow->DecRefCount();
      m_uiWaiting.fetch_sub(1, std::memory_order_acq_rel);
    }
  }
}
