#include "engine/floodgate/NiFloodgateJob.h"

#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/floodgate/NiFloodgateKernel.h"
#include "engine/floodgate/NiFloodgatePartitioner.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/floodgate/NiNopKernel.h"

NiTFloodgatePool<NiFloodgateJob>* NiFloodgateJob::ms_pkPool = nullptr;

NiFloodgateJob::NiFloodgateJob() : m_kBlocks(0) {}

// The blocks belong to the block pool, which destroys them itself.
NiFloodgateJob::~NiFloodgateJob() = default;

NiFloodgateBlock* NiFloodgateJob::BlockAt(std::uint32_t index) {
  if (index < m_kBlocks.GetSize()) return m_kBlocks.GetAt(index);
  NiFloodgateBlock* block = NiFloodgateBlock::Acquire();
  if (block == nullptr) return nullptr;
  if (m_kBlocks.Add(block) < 0) {
    NiFloodgateBlock::Release(block);
    return nullptr;
  }
  return block;
}

bool NiFloodgateJob::Fill(const NiFloodgateTask& task, NiFloodgatePartitioner* partitioner) {
  std::uint32_t filled = 0;
  bool ok = true;
  if (task.IsSyncTask() || partitioner == nullptr) {
    NiFloodgateBlock* block = BlockAt(0);
    if (block != nullptr) {
      block->FillEmpty(task.GetKernel() != nullptr ? task.GetKernel() : NiNopKernel::Get());
      filled = 1;
    } else {
      ok = false;
    }
  } else {
    const bool compact = task.GetCompactBlocks();
    while (partitioner->HasMore() && filled < kMaxBlocks) {
      NiFloodgateBlock* block = BlockAt(filled);
      if (block == nullptr ||
          !block->Fill(task, partitioner->GetStart(), partitioner->GetNextCount(), compact)) {
        ok = false;
        break;
      }
      ++filled;
      partitioner->Advance();
    }
  }
  while (m_kBlocks.GetSize() > filled) {
    NiFloodgateBlock::Release(m_kBlocks.RemoveAt(m_kBlocks.GetSize() - 1));
  }
  return ok;
}

void NiFloodgateJob::Run() {
  for (std::uint32_t i = 0; i < m_kBlocks.GetSize(); ++i) {
    NiFloodgateBlock* block = m_kBlocks.GetAt(i);
    if (block != nullptr && block->GetKernel() != nullptr) block->GetKernel()->Execute(*block);
  }
  m_ucDone.store(1, std::memory_order_release);
}

void NiFloodgateJob::StartShares() {
  m_uiNextBlock.store(0, std::memory_order_relaxed);
  m_uiBlocksLeft.store(m_kBlocks.GetSize(), std::memory_order_relaxed);
  m_ucDone.store(0, std::memory_order_release);
}

bool NiFloodgateJob::RunShare() {
  const std::uint32_t count = m_kBlocks.GetSize();
  if (count == 0) {
    // Nothing to run: the one share there is ends the job.
    m_ucDone.store(1, std::memory_order_release);
    return true;
  }
  for (;;) {
    const std::uint32_t index = m_uiNextBlock.fetch_add(1, std::memory_order_relaxed);
    if (index >= count) return false;
    NiFloodgateBlock* block = m_kBlocks.GetAt(index);
    if (block != nullptr && block->GetKernel() != nullptr) block->GetKernel()->Execute(*block);
    if (m_uiBlocksLeft.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      m_ucDone.store(1, std::memory_order_release);
      return true;
    }
  }
}

void NiFloodgateJob::Assign(NiFloodgateWorkflow* workflow, std::uint32_t workflowId, std::uint16_t stage,
                            bool sync) {
  m_pkWorkflow = workflow;
  m_uiWorkflowId = workflowId;
  m_usStage = stage;
  m_bSync = sync;
}

void NiFloodgateJob::Clear() {
  m_pkWorkflow = nullptr;
  m_uiWorkflowId = 0;
  m_usStage = 0;
  m_bSync = false;
  m_ucDone.store(0, std::memory_order_release);
}

bool NiFloodgateJob::CreatePool(std::uint32_t growth) {
  if (ms_pkPool == nullptr) ms_pkPool = new NiTFloodgatePool<NiFloodgateJob>(growth);
  return ms_pkPool != nullptr;
}

void NiFloodgateJob::DestroyPool() {
  delete ms_pkPool;
  ms_pkPool = nullptr;
}

NiFloodgateJob* NiFloodgateJob::Acquire() { return ms_pkPool != nullptr ? ms_pkPool->Acquire() : nullptr; }

void NiFloodgateJob::Release(NiFloodgateJob* job) {
  if (job == nullptr || ms_pkPool == nullptr) return;
  job->Clear();
  ms_pkPool->Release(job);
}
