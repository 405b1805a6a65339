#pragma once
// One thread of the worker pool. It takes jobs from the pool's job ring and
// runs them, waiting before a job while another worker still runs a lower
// stage of the same workflow; it pauses when the pool asks, and leaves when
// told to stop or when it is the worker the pool removes. What it runs is
// recorded here (workflow id and stage) for the other workers to see.
#include <atomic>
#include <cstdint>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiThreadProcedure.h"

class NiFloodgateJob;
class NiFloodgateWorkerPool;

class NiFloodgateWorker : public NiMemObject, public NiThreadProcedure {
 public:
  NiFloodgateWorker(NiFloodgateWorkerPool* pool, std::uint32_t index);

  std::uint32_t ThreadProcedure(NiOSThread* thread) override;

  std::uint32_t GetIndex() const { return m_uiIndex; }
  void Stop() { m_bStop.store(true, std::memory_order_release); }
  bool IsStopping() const { return m_bStop.load(std::memory_order_acquire); }

  // The job being run: set by the pool under its lock when the job is
  // taken, cleared by the worker when it is done.
  // The record is one word, so that a reader sees one consistent state and,
  // through it, everything the worker did before that state was written.
  struct Record {
    bool m_bRunning;
    std::uint32_t m_uiWorkflowId;
    std::uint16_t m_usStage;
  };
  Record GetRecord() const;
  bool IsRunning() const { return GetRecord().m_bRunning; }
  std::uint32_t GetWorkflowId() const { return GetRecord().m_uiWorkflowId; }
  std::uint16_t GetStage() const { return GetRecord().m_usStage; }
  void SetRunning(std::uint32_t workflowId, std::uint16_t stage);
  void ClearRunning();

  // Job shares this worker has run.
  std::uint32_t GetJobsRun() const { return m_uiJobsRun.load(std::memory_order_relaxed); }

 private:
  NiFloodgateWorkerPool* m_pkPool;
  std::uint32_t m_uiIndex;
  std::atomic<bool> m_bStop{false};
  // Bit 63 running, bits 32..47 the stage, bits 0..31 the workflow id.
  std::atomic<std::uint64_t> m_uiRecord{0};
  std::atomic<std::uint32_t> m_uiJobsRun{0};
};
