#include "engine/floodgate/NiFloodgateManager.h"

#include <new>

#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/floodgate/NiFloodgateCompletion.h"
#include "engine/floodgate/NiFloodgateJob.h"
#include "engine/floodgate/NiFloodgatePartitioner.h"
#include "engine/floodgate/NiFloodgateScopedLock.h"
#include "engine/floodgate/NiFloodgateSubmitLoop.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/floodgate/NiFloodgateWorkerPool.h"
#include "engine/floodgate/NiFloodgateWorkflow.h"
#include "engine/floodgate/NiNopKernel.h"
#include "engine/system/NiOSThread.h"
#include "engine/system/NiProcessorInfo.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Thread.h"

NiFloodgateManager* NiFloodgateManager::ms_pkManager = nullptr;
std::uint32_t NiFloodgateManager::ms_uiSubmitThreadPriority = 5;

namespace {

void DestroyPools() {
  NiFloodgateWorkflow::DestroyPool();
  NiFloodgateTask::DestroyPool();
  NiFloodgatePartitioner::DestroyPool();
  NiFloodgateJob::DestroyPool();
  NiFloodgateBlock::DestroyPool();
  NiNopKernel::Destroy();
}

}  // namespace

bool NiFloodgateManager::StartUp(const NiInitOptions* options) {
  if (ms_pkManager != nullptr) return true;
  const bool pools = NiFloodgateTask::CreatePool(128) && NiFloodgatePartitioner::CreatePool(128) &&
                     NiFloodgateJob::CreatePool(128) && NiFloodgateBlock::CreatePool(1024) &&
                     NiNopKernel::Create() && NiFloodgateWorkflow::CreatePool(128);
  auto* manager = pools ? new NiFloodgateManager(kDefaultQueueSize) : nullptr;
  if (manager == nullptr) {
    platform::DebugOutput("NiFloodgate: The task system cannot be started.\n");
    DestroyPools();
    return false;
  }
  ms_pkManager = manager;
  manager->SetInitOptions(options);
  manager->SetMultithreaded(options != nullptr ? options->GetFloodgateMultithreaded() : true);
  if (options != nullptr) {
    if (options->GetWorkerCountHook() != nullptr) {
      manager->SetWorkerCountHook(options->GetWorkerCountHook());
    }
    if (options->GetSubmitAffinityHook() != nullptr) {
      manager->SetSubmitAffinityHook(options->GetSubmitAffinityHook());
    }
    if (options->GetWorkerAffinityHook() != nullptr) {
      manager->SetWorkerAffinityHook(options->GetWorkerAffinityHook());
    }
  }
  manager->Initialize();
  manager->Start();
  return true;
}

void NiFloodgateManager::ShutDown() {
  // The threads go first: they work on pooled objects.
  delete ms_pkManager;
  ms_pkManager = nullptr;
  DestroyPools();
}

NiFloodgateManager::NiFloodgateManager(std::uint32_t queueSize)
    : m_uiQueueSize(queueSize),
      m_kSemaphore(0, static_cast<std::int32_t>(queueSize * 4 + 1)),
      m_kIncoming(0) {}

NiFloodgateManager::~NiFloodgateManager() {
  ShutdownThreads();
  FreeNodes();
}

NiPointer<NiFloodgateWorkflow> NiFloodgateManager::AcquireWorkflow() {
  return NiPointer<NiFloodgateWorkflow>(NiFloodgateWorkflow::Acquire());
}

NiPointer<NiFloodgateTask> NiFloodgateManager::AcquireTask(std::uint32_t inputs, std::uint32_t outputs) {
  return NiPointer<NiFloodgateTask>(NiFloodgateTask::Acquire(inputs, outputs));
}

bool NiFloodgateManager::Submit(NiFloodgateWorkflow* workflow, std::uint32_t priority) {
  if (workflow == nullptr) return true;
  if (priority > kMaxPriority) {
    platform::DebugOutput("NiFloodgate: A workflow's priority must be 0 to 3; it is not run.\n");
    return false;
  }
  constexpr std::uint32_t kSubmittable = (1u << NiFloodgateWorkflow::IDLE) |
                                         (1u << NiFloodgateWorkflow::COMPLETED) |
                                         (1u << NiFloodgateWorkflow::ABORTED);
  {
    NiFloodgateScopedLock lock(m_kLock);
    if (!workflow->ChangeState(kSubmittable, NiFloodgateWorkflow::QUEUED)) {
      platform::DebugOutput("NiFloodgate: A workflow is queued or running already.\n");
      return false;
    }
    workflow->SetPriority(priority);
    if (!IsMultithreaded()) {
      RunInline(workflow);
      return true;
    }
  }
  // Small work runs here at once: the way through the submit thread and a
  // worker costs more than the work itself, and more so the more workers
  // wait to be woken.
  if (workflow->GetWorkSize() < GetInlineWorkLimit()) {
    RunInline(workflow);
    return true;
  }
  NiFloodgateScopedLock lock(m_kLock);
  if (!IsMultithreaded()) {
    // The threads went meanwhile.
    RunInline(workflow);
    return true;
  }
  // Held by the manager until the run is complete.
  workflow->IncRefCount();
  if (!m_kIncoming.Push(workflow)) {
    workflow->SetState(NiFloodgateWorkflow::ABORTED);
    workflow->DecRefCount();
    platform::DebugOutput("NiFloodgate: No room to queue a workflow; it is not run.\n");
    return false;
  }
  m_kSemaphore.Signal();
  return true;
}

void NiFloodgateManager::RunInline(NiFloodgateWorkflow* workflow) {
  workflow->IncRefCount();
  workflow->RunInline();
  workflow->DecRefCount();
}

bool NiFloodgateManager::Wait(NiFloodgateWorkflow* workflow, std::uint32_t timeoutMicroseconds) {
  if (workflow == nullptr) return true;
  const auto busy = [workflow] {
    const NiFloodgateWorkflow::State state = workflow->GetState();
    return state == NiFloodgateWorkflow::QUEUED || state == NiFloodgateWorkflow::DISPATCHED;
  };
  if (!busy()) return true;
  if (timeoutMicroseconds == 0) return false;
  const std::int64_t start = platform::PerformanceCounter();
  const double frequency = static_cast<double>(platform::PerformanceFrequency());
  for (;;) {
    platform::SleepMs(0);
    if (!busy()) return true;
    if (timeoutMicroseconds != kWaitForever && frequency > 0.0) {
      const double elapsed =
          static_cast<double>(platform::PerformanceCounter() - start) * 1000000.0 / frequency;
      if (elapsed >= static_cast<double>(timeoutMicroseconds)) return false;
    }
  }
}

std::uint32_t NiFloodgateManager::DefaultWorkerCount(const NiInitOptions*) {
  const NiProcessorInfo* info = NiProcessorInfo::Get();
  const std::uint32_t processors =
      info != nullptr ? info->GetLogicalProcessorCount() : platform::ProcessorCount();
  return WorkerCountFor(processors);
}

void NiFloodgateManager::DefaultSubmitAffinity(NiProcessorAffinity& affinity) {
  affinity.m_uiIdealProcessor = 1;
  affinity.m_uiAffinityMask = 1;
}

void NiFloodgateManager::DefaultWorkerAffinity(std::uint32_t, std::uint32_t, NiProcessorAffinity&) {}

std::uint32_t NiFloodgateManager::CallWorkerCount() const {
  return m_pfnWorkerCount != nullptr ? m_pfnWorkerCount(m_pkOptions) : DefaultWorkerCount(m_pkOptions);
}

std::uint32_t NiFloodgateManager::GetWorkerCount() const {
  return m_pkWorkerPool != nullptr ? m_pkWorkerPool->GetWorkerCount() : 0;
}

std::uint32_t NiFloodgateManager::IsBusy() const {
  if (!IsMultithreaded()) return 0;
  auto& lock = const_cast<NiFloodgateLock&>(m_kLock);
  NiFloodgateScopedLock guard(lock);
  return m_pkSubmitLoop != nullptr ? m_pkSubmitLoop->GetWaitingCount() : 0;
}

bool NiFloodgateManager::CreateThreads(std::uint32_t workers) {
  FreeNodes();
  auto* pool = new NiFloodgateWorkerPool(
      this, m_pfnWorkerAffinity != nullptr ? m_pfnWorkerAffinity : &DefaultWorkerAffinity);
  if (pool == nullptr) return false;
  if (!pool->Start(workers) && pool->GetWorkerCount() == 0) {
    delete pool;
    return false;
  }
  m_pkWorkerPool = pool;
  m_kIncoming.Reserve(kIncomingCapacity);
  const std::uint32_t nodes = m_uiQueueSize > 31 ? m_uiQueueSize / 16 : 1;
  for (std::uint32_t i = 0; i < nodes; ++i) {
    void* memory = NiRawAlloc(sizeof(NiFloodgateCompletion));
    if (memory == nullptr) break;
    m_kFreeNodes.Push(new (memory) NiFloodgateCompletion);
    m_uiNodesMade.fetch_add(1, std::memory_order_acq_rel);
  }
  return true;
}

bool NiFloodgateManager::StartSubmitThread() {
  auto* loop = new NiFloodgateSubmitLoop(this);
  NiOSThread* thread = loop != nullptr ? NiOSThread::Create(loop) : nullptr;
  if (thread == nullptr) {
    delete loop;
    return false;
  }
  thread->SetPriority(ms_uiSubmitThreadPriority);
  NiProcessorAffinity affinity;
  if (m_pfnSubmitAffinity != nullptr) {
    m_pfnSubmitAffinity(affinity);
  } else {
    DefaultSubmitAffinity(affinity);
  }
  if (affinity.m_uiAffinityMask != 0xFFFFFFFFu && thread->SetAffinity(affinity)) {
    thread->SetStoredAffinity(affinity);
  }
  thread->SetName(kSubmitThreadName);
  {
    NiFloodgateScopedLock lock(m_kLock);
    m_pkSubmitLoop = loop;
    m_pkSubmitThread = thread;
  }
  thread->Resume();
  return true;
}

void NiFloodgateManager::Initialize() {
  if (m_pkWorkerPool != nullptr) return;
  const std::uint32_t workers = IsMultithreaded() ? CallWorkerCount() : 0;
  if (workers == 0 || !CreateThreads(workers)) {
    if (workers != 0) {
      platform::DebugOutput("NiFloodgate: No worker threads; the task system runs inline.\n");
    }
    NiFloodgateScopedLock lock(m_kLock);
    m_bMultithreaded.store(false, std::memory_order_release);
  }
}

void NiFloodgateManager::Start() {
  {
    NiFloodgateScopedLock lock(m_kLock);
    if (GetState() == RUNNING) return;
    m_eState.store(RUNNING, std::memory_order_release);
  }
  if (!IsMultithreaded() || m_pkWorkerPool == nullptr || m_pkSubmitThread != nullptr) return;
  if (!StartSubmitThread()) {
    platform::DebugOutput("NiFloodgate: No submit thread; the task system runs inline.\n");
    ShutdownThreads();
    m_eState.store(RUNNING, std::memory_order_release);
  }
}

void NiFloodgateManager::Stop() {
  {
    NiFloodgateScopedLock lock(m_kLock);
    if (GetState() == STOPPED && m_pkSubmitThread == nullptr) return;
    m_eState.store(STOPPING, std::memory_order_release);
  }
  m_kSemaphore.Signal();
  NiOSThread* thread = m_pkSubmitThread;
  if (thread != nullptr) thread->WaitForCompletion();
  NiFloodgateSubmitLoop* loop = nullptr;
  {
    NiFloodgateScopedLock lock(m_kLock);
    m_eState.store(STOPPED, std::memory_order_release);
    loop = m_pkSubmitLoop;
    m_pkSubmitThread = nullptr;
    m_pkSubmitLoop = nullptr;
  }
  delete thread;
  delete loop;
  m_kSemaphore.Drain();
}

void NiFloodgateManager::ShutdownThreads() {
  Stop();
  {
    // Only single-threaded work is possible without the threads.
    NiFloodgateScopedLock lock(m_kLock);
    m_bMultithreaded.store(false, std::memory_order_release);
  }
  // Workflows the submit thread never took are not run.
  for (;;) {
    NiFloodgateWorkflow* workflow = nullptr;
    {
      NiFloodgateScopedLock lock(m_kLock);
      if (!m_kIncoming.Pop(workflow)) break;
    }
    workflow->SetState(NiFloodgateWorkflow::ABORTED);
    workflow->DecRefCount();
  }
  if (m_pkWorkerPool != nullptr) {
    m_pkWorkerPool->StopWorkers();
    delete m_pkWorkerPool;
    m_pkWorkerPool = nullptr;
  }
  FreeNodes();
  m_kSemaphore.Drain();
}

bool NiFloodgateManager::SetWorkerCount(std::uint32_t count) {
  if (count == GetWorkerCount()) return true;
  if (m_pkWorkerPool != nullptr && count > 0) {
    m_pkWorkerPool->Resize(count);
    return GetWorkerCount() == count;
  }
  if (m_pkWorkerPool != nullptr) {
    {
      NiFloodgateScopedLock lock(m_kLock);
      m_bMultithreaded.store(false, std::memory_order_release);
    }
    // Everything queued runs before the threads go.
    while (m_pkSubmitThread != nullptr) {
      {
        NiFloodgateScopedLock lock(m_kLock);
        if (m_pkSubmitLoop->GetWaitingCount() == 0 && m_kSemaphore.GetOutstanding() == 0 &&
            m_kIncoming.IsEmpty()) {
          break;
        }
      }
      platform::SleepMs(0);
    }
    while (!m_pkWorkerPool->IsIdle()) platform::SleepMs(0);
    ShutdownThreads();
    return true;
  }
  if (!CreateThreads(count)) return false;
  m_eState.store(RUNNING, std::memory_order_release);
  if (m_pkSubmitThread == nullptr && !StartSubmitThread()) {
    ShutdownThreads();
    m_eState.store(RUNNING, std::memory_order_release);
    return false;
  }
  NiFloodgateScopedLock lock(m_kLock);
  m_bMultithreaded.store(true, std::memory_order_release);
  return true;
}

bool NiFloodgateManager::SetMultithreaded(bool multithreaded) {
  if (multithreaded == IsMultithreaded()) return true;
  if (GetState() == RUNNING) {
    if (multithreaded) return false;
    return SetWorkerCount(0);
  }
  if (multithreaded) {
    SetWorkerCount(CallWorkerCount());
    return IsMultithreaded();
  }
  NiFloodgateScopedLock lock(m_kLock);
  m_bMultithreaded.store(false, std::memory_order_release);
  return true;
}

NiFloodgateCompletion* NiFloodgateManager::MakeNode() {
  if (NiFloodgateCompletion* node = m_kFreeNodes.Pop()) return node;
  void* memory = NiRawAlloc(sizeof(NiFloodgateCompletion));
  if (memory == nullptr) return nullptr;
  m_uiNodesMade.fetch_add(1, std::memory_order_acq_rel);
  return new (memory) NiFloodgateCompletion;
}

void NiFloodgateManager::PostCompletion(NiFloodgateWorkflow* workflow) {
  NiFloodgateCompletion* node = MakeNode();
  while (node == nullptr) {
    // Nothing may be lost here: wait for a node to come back.
    platform::SleepMs(0);
    node = MakeNode();
  }
  node->m_pkWorkflow = workflow;
  m_kCompleted.Push(node);
  m_kSemaphore.Signal();
}

bool NiFloodgateManager::HasIncoming() {
  NiFloodgateScopedLock lock(m_kLock);
  return !m_kIncoming.IsEmpty();
}

void NiFloodgateManager::FreeNodes() {
  m_kFreeNodes.FreeAll();
  m_kCompleted.FreeAll();
  m_uiNodesMade.store(0, std::memory_order_release);
}
