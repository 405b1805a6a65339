#include "engine/floodgate/NiFloodgateWorkflow.h"

#include <algorithm>

#include "engine/floodgate/NiFloodgateJob.h"
#include "engine/floodgate/NiFloodgateScopedLock.h"
#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/floodgate/NiFloodgateWorkerPool.h"
#include "engine/floodgate/NiNopKernel.h"
#include "platform/DebugOutput.h"

NiTFloodgatePool<NiFloodgateWorkflow>* NiFloodgateWorkflow::ms_pkPool = nullptr;

NiFloodgateWorkflow::NiFloodgateWorkflow() : m_kTasks(0), m_kJobs(0), m_kStageStack(0) {}

// The pool destroys its workflows at library shutdown only, when their
// tasks are gone with the task pool.
NiFloodgateWorkflow::~NiFloodgateWorkflow() = default;

void NiFloodgateWorkflow::DecRefCount() {
  if (m_iRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) Release();
}

void NiFloodgateWorkflow::Release() {
  for (std::uint32_t i = m_kTasks.GetSize(); i-- > 0;) {
    NiFloodgateTask* task = m_kTasks.GetAt(i);
    if (task == nullptr) continue;
    {
      NiFloodgateScopedLock lock(task->m_kLock);
      task->m_pkWorkflow = nullptr;
    }
    task->DecRefCount();
  }
  m_kTasks.Clear();
  m_kJobs.Clear();
  m_uiWorkflowId = 0;
  m_uiPriority = 0;
  SetState(IDLE);
  if (ms_pkPool != nullptr) ms_pkPool->Release(this);
}

bool NiFloodgateWorkflow::Add(NiFloodgateTask* task) {
  if (task == nullptr) return false;
  const State state = GetState();
  if (state == QUEUED || state == DISPATCHED) return false;
  {
    NiFloodgateScopedLock lock(task->m_kLock);
    if (task->m_pkWorkflow != nullptr) return false;
    task->m_pkWorkflow = this;
  }
  if (m_kTasks.Add(task) < 0) {
    NiFloodgateScopedLock lock(task->m_kLock);
    task->m_pkWorkflow = nullptr;
    return false;
  }
  task->IncRefCount();
  return true;
}

std::uint64_t NiFloodgateWorkflow::GetWorkSize() const {
  std::uint64_t bytes = 0;
  for (std::uint32_t i = 0; i < m_kTasks.GetSize(); ++i) {
    const NiFloodgateTask* task = m_kTasks.GetAt(i);
    if (task == nullptr || !task->IsEnabled() || task->IsSyncTask()) continue;
    bytes += task->GetWorkSize();
  }
  return bytes;
}

bool NiFloodgateWorkflow::ChangeState(std::uint32_t allowedMask, State to) {
  State current = GetState();
  do {
    if (((1u << current) & allowedMask) == 0) return false;
  } while (!m_eState.compare_exchange_weak(current, to, std::memory_order_acq_rel));
  return true;
}

void NiFloodgateWorkflow::ResetTasks() {
  for (std::uint32_t i = 0; i < m_kTasks.GetSize(); ++i) {
    if (NiFloodgateTask* task = m_kTasks.GetAt(i)) task->ResetForSubmission();
  }
  m_kJobs.Clear();
}

bool NiFloodgateWorkflow::Prepare() {
  NiFloodgateTask* sync = nullptr;
  for (std::uint32_t i = 0; i < m_kTasks.GetSize(); ++i) {
    NiFloodgateTask* task = m_kTasks.GetAt(i);
    if (task != nullptr && task->IsSyncTask()) {
      sync = task;
      break;
    }
  }
  if (sync == nullptr) {
    sync = NiFloodgateTask::Acquire(0, 0);
    if (sync == nullptr || m_kTasks.Add(sync) < 0) {
      if (sync != nullptr) {
        sync->IncRefCount();
        sync->DecRefCount();  // straight back to the pool
      }
      platform::DebugOutput("NiFloodgate: No sync task for a workflow; it is not run.\n");
      return false;
    }
    sync->MakeSync(NiNopKernel::Get());
    sync->m_pkWorkflow = this;
    sync->IncRefCount();
  }
  // The workflow's completion hangs on its sync task: it always runs.
  sync->m_usFlags |= NiFloodgateTask::ENABLED;
  m_uiWorkflowId = sync->GetTaskId();

  for (std::uint32_t i = 0; i < m_kTasks.GetSize(); ++i) {
    NiFloodgateTask* task = m_kTasks.GetAt(i);
    task->m_usFlags &= static_cast<std::uint16_t>(~NiFloodgateTask::FRESH);
    task->m_uiWorkflowId = m_uiWorkflowId;
    task->Prepare();
  }
  return true;
}

NiFloodgateTask* NiFloodgateWorkflow::NextProducer(StageFrame& frame) {
  NiFloodgateTask* task = frame.m_pkTask;
  while (frame.m_uiInput < task->m_kInputs.GetSize()) {
    const NiFloodgateStream* stream = task->m_kInputs.GetAt(frame.m_uiInput);
    while (stream != nullptr && frame.m_uiProducer < stream->m_kProducers.GetSize()) {
      NiFloodgateTask* producer = stream->m_kProducers.GetAt(frame.m_uiProducer);
      // Only the enabled ordinary tasks of this workflow order its run.
      if (producer == nullptr || producer == task || !producer->IsEnabled() ||
          producer->m_pkWorkflow != this || producer->IsSyncTask()) {
        ++frame.m_uiProducer;
        continue;
      }
      if ((producer->m_usFlags & NiFloodgateTask::STAGE_VISITED) != 0) {
        frame.m_uiStage = std::max<std::uint32_t>(frame.m_uiStage, producer->m_usStage + 1u);
        ++frame.m_uiProducer;
        continue;
      }
      if (producer->m_bStaging) {
        platform::DebugOutput(
            "NiFloodgate: The tasks of a workflow feed each other in a cycle; one link of the "
            "cycle is not ordered.\n");
        ++frame.m_uiProducer;
        continue;
      }
      return producer;  // worked out first; then seen here again as visited
    }
    ++frame.m_uiInput;
    frame.m_uiProducer = 0;
  }
  return nullptr;
}

void NiFloodgateWorkflow::ComputeStage(NiFloodgateTask* root) {
  if ((root->m_usFlags & NiFloodgateTask::STAGE_VISITED) != 0) return;
  // Depth first over the producers, on a stack of our own so that long
  // chains of tasks cannot exhaust the thread's stack.
  m_kStageStack.Clear();
  if (m_kStageStack.Add(StageFrame{root, 0, 0, 0}) < 0) return;
  root->m_bStaging = true;
  while (m_kStageStack.GetSize() > 0) {
    const std::uint32_t top = m_kStageStack.GetSize() - 1;
    NiFloodgateTask* producer = NextProducer(m_kStageStack[top]);
    if (producer != nullptr) {
      if (m_kStageStack.Add(StageFrame{producer, 0, 0, 0}) >= 0) {
        producer->m_bStaging = true;
        continue;
      }
      // No memory for a deeper level: the producer is taken as visited at
      // stage 0 (its own inputs are looked at when its turn comes).
      producer->m_usStage = 0;
      producer->m_usFlags |= NiFloodgateTask::STAGE_VISITED | NiFloodgateTask::STAGED;
      continue;
    }
    StageFrame frame = m_kStageStack[top];
    m_kStageStack.RemoveAt(top);
    NiFloodgateTask* task = frame.m_pkTask;
    task->m_usStage = static_cast<std::uint16_t>(std::min<std::uint32_t>(frame.m_uiStage, kMaxStage - 1));
    task->m_usFlags |= NiFloodgateTask::STAGE_VISITED | NiFloodgateTask::STAGED;
    task->m_bStaging = false;
  }
}

void NiFloodgateWorkflow::Stage() {
  // Every pass works the stages out anew from the current graph (cheap
  // beside the cutting into jobs, which staged tasks keep), so that a task
  // whose producers changed cannot keep a stage that runs it too early.
  NiFloodgateTask* sync = nullptr;
  for (std::uint32_t i = 0; i < m_kTasks.GetSize(); ++i) {
    NiFloodgateTask* task = m_kTasks.GetAt(i);
    task->m_usFlags &= static_cast<std::uint16_t>(~NiFloodgateTask::STAGE_VISITED);
    if (task->IsSyncTask() && sync == nullptr) sync = task;
  }
  std::uint32_t deepest = 0;
  bool any = false;
  for (std::uint32_t i = 0; i < m_kTasks.GetSize(); ++i) {
    NiFloodgateTask* task = m_kTasks.GetAt(i);
    if (!task->IsEnabled() || task->IsSyncTask()) continue;
    ComputeStage(task);
    deepest = std::max<std::uint32_t>(deepest, task->m_usStage);
    any = true;
  }
  if (sync != nullptr) {
    const std::uint32_t stage =
        any ? std::max<std::uint32_t>(NiFloodgateJob::kSyncStage, deepest + 1) : NiFloodgateJob::kSyncStage;
    sync->m_usStage = static_cast<std::uint16_t>(std::min<std::uint32_t>(stage, kMaxStage));
    sync->m_usFlags |= NiFloodgateTask::STAGE_VISITED | NiFloodgateTask::STAGED;
  }
  NiFloodgateTask** tasks = m_kTasks.GetBase();
  std::sort(tasks, tasks + m_kTasks.GetSize(),
            [](const NiFloodgateTask* a, const NiFloodgateTask* b) { return a->m_usStage < b->m_usStage; });
}

void NiFloodgateWorkflow::RunInline() {
  if (!Prepare()) {
    SetState(ABORTED);
    return;
  }
  Stage();
  SetState(DISPATCHED);
  for (std::uint32_t i = 0; i < m_kTasks.GetSize(); ++i) {
    NiFloodgateTask* task = m_kTasks.GetAt(i);
    if (!task->IsEnabled()) continue;
    for (std::uint32_t j = 0; j < task->GetJobCount(); ++j) task->GetJob(j)->Run();
  }
  CompleteTasks();
  SetState(COMPLETED);
}

bool NiFloodgateWorkflow::QueueJobs(NiFloodgateWorkerPool& pool) {
  bool syncQueued = false;
  const std::uint32_t workers = pool.GetWorkerCount();
  for (std::uint32_t i = 0; i < m_kTasks.GetSize(); ++i) {
    NiFloodgateTask* task = m_kTasks.GetAt(i);
    if (!task->IsEnabled()) continue;
    for (std::uint32_t j = 0; j < task->GetJobCount(); ++j) {
      NiFloodgateJob* job = task->GetJob(j);
      job->Assign(this, m_uiWorkflowId, task->m_usStage, task->IsSyncTask());
      job->StartShares();
      if (task->IsSyncTask()) syncQueued = true;
      // A big job of several blocks is offered to as many workers as can
      // help, each share covering at least kMinShareBytes.
      const std::uint64_t jobBytes = task->GetWorkSize() / task->GetJobCount();
      const std::uint64_t worth =
          std::max<std::uint64_t>(1, jobBytes / NiFloodgateWorkerPool::kMinShareBytes);
      pool.PushJob(job, static_cast<std::uint32_t>(
                            std::min<std::uint64_t>(worth, std::min(job->GetBlockCount(), workers))));
      m_kJobs.Add(job);
    }
  }
  return syncQueued;
}

void NiFloodgateWorkflow::CompleteTasks() {
  for (std::uint32_t i = 0; i < m_kTasks.GetSize(); ++i) m_kTasks.GetAt(i)->Complete();
}

bool NiFloodgateWorkflow::CreatePool(std::uint32_t growth) {
  if (ms_pkPool == nullptr) ms_pkPool = new NiTFloodgatePool<NiFloodgateWorkflow>(growth);
  return ms_pkPool != nullptr;
}

void NiFloodgateWorkflow::DestroyPool() {
  delete ms_pkPool;
  ms_pkPool = nullptr;
}

NiFloodgateWorkflow* NiFloodgateWorkflow::Acquire() {
  return ms_pkPool != nullptr ? ms_pkPool->Acquire() : nullptr;
}
