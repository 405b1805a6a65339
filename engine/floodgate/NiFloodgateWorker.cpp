#include "engine/floodgate/NiFloodgateWorker.h"

#include "engine/floodgate/NiFloodgateJob.h"
#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/floodgate/NiFloodgateWorkerPool.h"

NiFloodgateWorker::NiFloodgateWorker(NiFloodgateWorkerPool* pool, std::uint32_t index)
    : m_pkPool(pool), m_uiIndex(index) {}

void NiFloodgateWorker::SetRunning(std::uint32_t workflowId, std::uint16_t stage) {
  m_uiWorkflowId.store(workflowId, std::memory_order_relaxed);
  m_usStage.store(stage, std::memory_order_relaxed);
  m_bRunning.store(true, std::memory_order_release);
}

void NiFloodgateWorker::ClearRunning() {
  m_bRunning.store(false, std::memory_order_release);
  m_uiWorkflowId.store(0, std::memory_order_relaxed);
  m_usStage.store(0, std::memory_order_relaxed);
}

std::uint32_t NiFloodgateWorker::ThreadProcedure(NiOSThread*) {
  NiFloodgateWorkerPool& pool = *m_pkPool;
  while (!IsStopping()) {
    if (pool.IsPausing()) {
      if (pool.Pause(*this)) break;  // this worker is the one leaving
      continue;
    }
    NiFloodgateJob* job = pool.TakeJob(*this);
    if (job == nullptr) continue;
    const bool sync = job->IsSync();
    NiFloodgateWorkflow* workflow = job->GetWorkflow();
    pool.WaitForLowerStages(*this);
    job->Run();
    m_uiJobsRun.fetch_add(1, std::memory_order_relaxed);
    // The sync job's end is the workflow's: the submit thread completes it.
    if (sync) pool.GetManager()->PostCompletion(workflow);
    ClearRunning();
  }
  return 0;
}
