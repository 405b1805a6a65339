#pragma once
// A group of blocks of one task that one worker runs in a row, with the
// workflow it belongs to, that workflow's id, the task's stage and a done
// mark. The sync task's job closes its workflow. Pooled; a job keeps its
// blocks across runs and when it goes back to the pool.
#include <atomic>
#include <cstdint>

#include "engine/floodgate/NiTFloodgatePool.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiFloodgateBlock;
class NiFloodgatePartitioner;
class NiFloodgateTask;
class NiFloodgateWorkflow;

class NiFloodgateJob : public NiMemObject {
 public:
  static constexpr std::uint32_t kMaxBlocks = 65536;
  static constexpr std::uint16_t kSyncStage = 999;

  NiFloodgateJob();
  ~NiFloodgateJob();
  NiFloodgateJob(const NiFloodgateJob&) = delete;
  NiFloodgateJob& operator=(const NiFloodgateJob&) = delete;

  // Takes blocks from the partitioner (at most kMaxBlocks); the sync task's
  // job gets one empty block instead. Blocks it held beyond those filled go
  // back to the block pool. False when no block could be had.
  bool Fill(const NiFloodgateTask& task, NiFloodgatePartitioner* partitioner);

  // Runs the kernel of every block, then marks the job done.
  void Run();

  // Shared runs on the worker pool: several workers may each take a share
  // of one queued job; every share claims blocks one at a time until none
  // is left, so the blocks of a big job spread over the workers. The share
  // that runs the job's last block marks it done and gets true.
  void StartShares();
  bool RunShare();

  std::uint32_t GetBlockCount() const { return m_kBlocks.GetSize(); }
  NiFloodgateBlock* GetBlock(std::uint32_t index) const { return m_kBlocks.GetAt(index); }

  // Set when the job is queued.
  void Assign(NiFloodgateWorkflow* workflow, std::uint32_t workflowId, std::uint16_t stage, bool sync);
  NiFloodgateWorkflow* GetWorkflow() const { return m_pkWorkflow; }
  std::uint32_t GetWorkflowId() const { return m_uiWorkflowId; }
  std::uint16_t GetStage() const { return m_usStage; }
  bool IsSync() const { return m_bSync; }
  bool IsDone() const { return m_ucDone.load(std::memory_order_acquire) != 0; }
  void ClearDone() { m_ucDone.store(0, std::memory_order_release); }

  // Back to the pool's state (the blocks stay).
  void Clear();

  static bool CreatePool(std::uint32_t growth);
  static void DestroyPool();
  static NiTFloodgatePool<NiFloodgateJob>* GetPool() { return ms_pkPool; }
  static NiFloodgateJob* Acquire();
  static void Release(NiFloodgateJob* job);

 private:
  NiFloodgateBlock* BlockAt(std::uint32_t index);

  NiTPrimitiveArray<NiFloodgateBlock*> m_kBlocks;
  NiFloodgateWorkflow* m_pkWorkflow = nullptr;
  std::uint32_t m_uiWorkflowId = 0;
  std::uint16_t m_usStage = 0;
  bool m_bSync = false;
  std::atomic<std::uint8_t> m_ucDone{0};
  // Shared runs: the next block to claim and the blocks not yet run.
  std::atomic<std::uint32_t> m_uiNextBlock{0};
  std::atomic<std::uint32_t> m_uiBlocksLeft{0};

  static NiTFloodgatePool<NiFloodgateJob>* ms_pkPool;
};
