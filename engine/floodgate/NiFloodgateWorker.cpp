#include "engine/floodgate/NiFloodgateWorker.h"

#include "engine/floodgate/NiFloodgateJob.h"
#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/floodgate/NiFloodgateWorkerPool.h"

NiFloodgateWorker::NiFloodgateWorker(NiFloodgateWorkerPool* pool, std::uint32_t index)
    : m_pkPool(pool), m_uiIndex(index) {}

namespace {
constexpr std::uint64_t kRunningBit = std::uint64_t{1} << 63;
}  // namespace

NiFloodgateWorker::Record NiFloodgateWorker::GetRecord() const {
  const std::uint64_t record = m_uiRecord.load(std::memory_order_acquire);
  return Record{(record & kRunningBit) != 0, static_cast<std::uint32_t>(record),
                static_cast<std::uint16_t>(record >> 32)};
}

void NiFloodgateWorker::SetRunning(std::uint32_t workflowId, std::uint16_t stage) {
  m_uiRecord.store(kRunningBit | (static_cast<std::uint64_t>(stage) << 32) | workflowId,
                   std::memory_order_release);
}

void NiFloodgateWorker::ClearRunning() { m_uiRecord.store(0, std::memory_order_release); }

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
    // Other workers may run blocks of the same job beside this one; the one
    // that runs its last block ends it.
    const bool ended = job->RunShare();
    m_uiJobsRun.fetch_add(1, std::memory_order_relaxed);
    // The sync job's end is the workflow's: the submit thread completes it.
    if (ended && sync) pool.GetManager()->PostCompletion(workflow);
    ClearRunning();
  }
  return 0;
}
