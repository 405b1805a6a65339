#include "engine/floodgate/NiFloodgateWorkerPool.h"

#include "engine/floodgate/NiFloodgateJob.h"
#include "engine/floodgate/NiFloodgateScopedLock.h"
#include "engine/floodgate/NiFloodgateWorker.h"
#include "engine/system/NiOSThread.h"
#include "platform/Thread.h"

NiFloodgateWorkerPool::NiFloodgateWorkerPool(NiFloodgateManager* manager,
                                             NiInitOptions::WorkerAffinityHook affinityHook)
    : m_kWorkers(0),
      m_kThreads(0),
      m_kJobRing(kJobRingCapacity),
      m_kJobSemaphore(0, static_cast<std::int32_t>(kJobRingCapacity)),
      m_kPauseSemaphore(0, 1),
      m_kExitSemaphore(0, 1),
      m_pkManager(manager),
      m_pfnAffinity(affinityHook) {}

NiFloodgateWorkerPool::~NiFloodgateWorkerPool() {
  StopWorkers();
  for (std::uint32_t i = 0; i < m_kThreads.GetSize(); ++i) {
    delete m_kThreads.GetAt(i);  // waits for the worker to leave
  }
  for (std::uint32_t i = 0; i < m_kWorkers.GetSize(); ++i) delete m_kWorkers.GetAt(i);
  m_kThreads.RemoveAll();
  m_kWorkers.RemoveAll();
  m_uiWorkerCount.store(0, std::memory_order_release);
}

NiOSThread* NiFloodgateWorkerPool::StartWorker(NiFloodgateWorker* worker, std::uint32_t count) {
  NiOSThread* thread = NiOSThread::Create(worker);
  if (thread == nullptr) return nullptr;
  thread->SetPriority(kWorkerPriority);
  NiProcessorAffinity affinity;
  if (m_pfnAffinity != nullptr) m_pfnAffinity(worker->GetIndex(), count, affinity);
  // (-1, -1) leaves the thread on every processor of the process.
  if (affinity.m_uiAffinityMask != 0xFFFFFFFFu && thread->SetAffinity(affinity)) {
    thread->SetStoredAffinity(affinity);
  }
  return thread;
}

bool NiFloodgateWorkerPool::Start(std::uint32_t count) {
  if (!m_kWorkers.Reserve(m_kWorkers.GetSize() + count) ||
      !m_kThreads.Reserve(m_kThreads.GetSize() + count)) {
    return false;
  }
  // All are placed in the arrays before any runs: running workers read them.
  const std::uint32_t first = m_kWorkers.GetSize();
  bool complete = true;
  for (std::uint32_t i = 0; i < count; ++i) {
    auto* worker = new NiFloodgateWorker(this, first + i);
    NiOSThread* thread = worker != nullptr ? StartWorker(worker, count) : nullptr;
    if (thread == nullptr) {
      delete worker;
      complete = false;
      break;
    }
    m_kWorkers.Add(worker);
    m_kThreads.Add(thread);
  }
  m_uiWorkerCount.store(m_kWorkers.GetSize(), std::memory_order_release);
  for (std::uint32_t i = first; i < m_kThreads.GetSize(); ++i) m_kThreads.GetAt(i)->Resume();
  return complete;
}

void NiFloodgateWorkerPool::Resize(std::uint32_t count) {
  if (count == 0) return;
  while (GetWorkerCount() > count) RemoveWorker();
  while (GetWorkerCount() < count) {
    if (!AddWorker()) break;
  }
}

void NiFloodgateWorkerPool::StopWorkers() {
  const std::uint32_t count = m_kWorkers.GetSize();
  for (std::uint32_t i = 0; i < count; ++i) m_kWorkers.GetAt(i)->Stop();
  for (std::uint32_t i = 0; i <= count; ++i) m_kJobSemaphore.Signal();
}

void NiFloodgateWorkerPool::PauseAll() {
  m_bPause.store(true, std::memory_order_release);
  // An idle worker sits on the job semaphore: a signal wakes it, and it
  // finds the flag.
  while (static_cast<std::uint32_t>(m_iPaused.load(std::memory_order_acquire)) < GetWorkerCount()) {
    if (m_kJobSemaphore.GetOutstanding() == 0) m_kJobSemaphore.Signal();
    platform::SleepMs(0);
  }
}

void NiFloodgateWorkerPool::ReleasePaused() {
  m_bPause.store(false, std::memory_order_release);
  while (m_iPaused.load(std::memory_order_acquire) > 0) {
    if (m_kPauseSemaphore.GetOutstanding() == 0) m_kPauseSemaphore.Signal();
    platform::SleepMs(0);
  }
  m_kPauseSemaphore.Drain();
}

bool NiFloodgateWorkerPool::Pause(NiFloodgateWorker& worker) {
  m_iPaused.fetch_add(1, std::memory_order_acq_rel);
  // Looked at again once counted: a release that came between the first
  // look and the count has already stopped signalling, and waiting now
  // would keep this worker asleep until the next pause.
  if (m_bPause.load(std::memory_order_acquire)) m_kPauseSemaphore.Take();
  m_iPaused.fetch_sub(1, std::memory_order_acq_rel);
  if (m_iExitIndex.load(std::memory_order_acquire) == static_cast<std::int32_t>(worker.GetIndex())) {
    m_kExitSemaphore.Signal();
    return true;
  }
  return false;
}

bool NiFloodgateWorkerPool::AddWorker() {
  PauseAll();
  const std::uint32_t count = GetWorkerCount();
  bool added = false;
  if (m_kWorkers.Reserve(count + 1) && m_kThreads.Reserve(count + 1)) {
    auto* worker = new NiFloodgateWorker(this, count);
    NiOSThread* thread = worker != nullptr ? StartWorker(worker, count + 1) : nullptr;
    if (thread != nullptr) {
      m_kWorkers.Add(worker);
      m_kThreads.Add(thread);
      m_uiWorkerCount.store(count + 1, std::memory_order_release);
      thread->Resume();
      added = true;
    } else {
      delete worker;
    }
  }
  ReleasePaused();
  return added;
}

void NiFloodgateWorkerPool::RemoveWorker() {
  const std::uint32_t count = GetWorkerCount();
  if (count == 0) return;
  PauseAll();
  const std::uint32_t last = count - 1;
  m_iExitIndex.store(static_cast<std::int32_t>(last), std::memory_order_release);
  NiFloodgateWorker* worker = m_kWorkers.RemoveAt(last);
  NiOSThread* thread = m_kThreads.RemoveAt(last);
  m_uiWorkerCount.store(last, std::memory_order_release);
  ReleasePaused();
  m_kExitSemaphore.Take();
  m_iExitIndex.store(-1, std::memory_order_release);
  while (thread->GetStatus() == NiOSThread::RUNNING) platform::SleepMs(0);
  delete thread;
  delete worker;
}

void NiFloodgateWorkerPool::PushJob(NiFloodgateJob* job, std::uint32_t shares) {
  if (shares == 0) shares = 1;
  while (shares > 0) {
    std::uint32_t pushed = 0;
    {
      NiFloodgateScopedLock lock(m_kLock);
      while (pushed < shares && m_kJobRing.GetCount() < kJobRingCapacity && m_kJobRing.Push(job)) ++pushed;
    }
    for (std::uint32_t i = 0; i < pushed; ++i) m_kJobSemaphore.Signal();
    shares -= pushed;
    if (shares > 0) platform::SleepMs(0);
  }
}

NiFloodgateJob* NiFloodgateWorkerPool::TakeJob(NiFloodgateWorker& worker) {
  m_kJobSemaphore.Take(platform::kInfinite, kSpinMicroseconds, kMaxSpinners);
  NiFloodgateScopedLock lock(m_kLock);
  NiFloodgateJob* job = nullptr;
  if (!m_kJobRing.Pop(job)) return nullptr;
  worker.SetRunning(job->GetWorkflowId(), job->GetStage());
  return job;
}

void NiFloodgateWorkerPool::WaitForLowerStages(const NiFloodgateWorker& worker) {
  const std::uint32_t workflowId = worker.GetWorkflowId();
  const std::uint16_t stage = worker.GetStage();
  for (;;) {
    bool blocked = false;
    for (std::uint32_t i = 0; i < m_kWorkers.GetSize() && !blocked; ++i) {
      const NiFloodgateWorker* other = m_kWorkers.GetAt(i);
      if (other == nullptr || other == &worker) continue;
      const NiFloodgateWorker::Record record = other->GetRecord();
      blocked = record.m_bRunning && record.m_uiWorkflowId == workflowId && record.m_usStage < stage;
    }
    if (!blocked) return;
    platform::SleepMs(0);
  }
}

bool NiFloodgateWorkerPool::IsIdle() {
  NiFloodgateScopedLock lock(m_kLock);
  if (!m_kJobRing.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < m_kWorkers.GetSize(); ++i) {
    if (m_kWorkers.GetAt(i)->IsRunning()) return false;
  }
  return true;
}

std::uint32_t NiFloodgateWorkerPool::GetWaitingJobCount() {
  NiFloodgateScopedLock lock(m_kLock);
  return m_kJobRing.GetCount();
}
