#pragma once
// The set of tasks submitted together. A run prepares the tasks (adding the
// sync task that closes the workflow when there is none), orders them into
// stages so that every task runs after the tasks that produce its inputs,
// and runs their jobs, inline or on the worker pool. Pooled and reference
// counted; the last release takes every task out of it and gives it back to
// the pool.
#include <atomic>
#include <cstdint>

#include "engine/floodgate/NiTFloodgatePool.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiFloodgateJob;
class NiFloodgateTask;
class NiFloodgateWorkerPool;

class NiFloodgateWorkflow : public NiMemObject {
 public:
  enum State : std::uint32_t {
    IDLE = 0,
    QUEUED = 1,
    DISPATCHED = 2,
    COMPLETED = 3,
    ABORTED = 4,
  };
  static constexpr std::uint32_t kPriorityCount = 4;
  // Stages of ordinary tasks stay below this; the sync task's is 999 or one
  // more than the deepest ordinary stage.
  static constexpr std::uint16_t kMaxStage = 0xFFFE;

  NiFloodgateWorkflow();
  ~NiFloodgateWorkflow();
  NiFloodgateWorkflow(const NiFloodgateWorkflow&) = delete;
  NiFloodgateWorkflow& operator=(const NiFloodgateWorkflow&) = delete;

  void IncRefCount() { m_iRefCount.fetch_add(1, std::memory_order_relaxed); }
  void DecRefCount();
  std::int32_t GetRefCount() const { return m_iRefCount.load(std::memory_order_relaxed); }

  // Adds a task; the workflow holds a reference to it. Refused (false) for
  // a null task, a task that already belongs to a workflow, and while this
  // workflow is queued or running.
  bool Add(NiFloodgateTask* task);
  std::uint32_t GetTaskCount() const { return m_kTasks.GetSize(); }
  NiFloodgateTask* GetTask(std::uint32_t index) const { return m_kTasks.GetAt(index); }
  // The jobs queued on the worker pool for the last run.
  std::uint32_t GetJobCount() const { return m_kJobs.GetSize(); }
  NiFloodgateJob* GetJob(std::uint32_t index) const { return m_kJobs.GetAt(index); }

  // The bytes of stream data its enabled tasks cover: for each task, the
  // elements its range is cut over times the element sizes of its streams.
  // The manager runs small work inline by it. Only for a workflow that is
  // not running.
  std::uint64_t GetWorkSize() const;

  State GetState() const { return m_eState.load(std::memory_order_acquire); }
  std::uint32_t GetPriority() const { return m_uiPriority; }
  // The task id of its sync task, from the first preparation on.
  std::uint32_t GetWorkflowId() const { return m_uiWorkflowId; }

  static bool CreatePool(std::uint32_t growth);
  static void DestroyPool();
  static NiTFloodgatePool<NiFloodgateWorkflow>* GetPool() { return ms_pkPool; }
  // An idle workflow from the pool (no reference yet); null when none
  // could be had.
  static NiFloodgateWorkflow* Acquire();

 private:
  friend class NiFloodgateManager;
  friend class NiFloodgateSubmitLoop;

  // Moves from one of the states to `to`; false when the state is another.
  bool ChangeState(std::uint32_t allowedMask, State to);
  void SetState(State state) { m_eState.store(state, std::memory_order_release); }
  void SetPriority(std::uint32_t priority) { m_uiPriority = priority; }

  // Run steps. Prepare takes every task's lock (false when no sync task
  // could be had: nothing was prepared); CompleteTasks releases them.
  void ResetTasks();
  bool Prepare();
  void Stage();
  void RunInline();
  // Queues the jobs of the enabled tasks in stage order; false when the
  // sync task had no job to queue.
  bool QueueJobs(NiFloodgateWorkerPool& pool);
  void CompleteTasks();

  struct StageFrame {
    NiFloodgateTask* m_pkTask;
    std::uint32_t m_uiInput;
    std::uint32_t m_uiProducer;
    std::uint32_t m_uiStage;
    bool operator==(const StageFrame&) const = default;
  };
  void ComputeStage(NiFloodgateTask* root);
  NiFloodgateTask* NextProducer(StageFrame& frame);

  // The last reference went: the tasks leave and the workflow goes back to
  // the pool.
  void Release();

  NiTPrimitiveArray<NiFloodgateTask*> m_kTasks;
  NiTPrimitiveArray<NiFloodgateJob*> m_kJobs;
  NiTPrimitiveArray<StageFrame> m_kStageStack;
  std::uint32_t m_uiWorkflowId = 0;
  std::atomic<State> m_eState{IDLE};
  std::uint32_t m_uiPriority = 0;
  std::atomic<std::int32_t> m_iRefCount{0};

  static NiTFloodgatePool<NiFloodgateWorkflow>* ms_pkPool;
};

using NiFloodgateWorkflowPtr = NiPointer<NiFloodgateWorkflow>;
