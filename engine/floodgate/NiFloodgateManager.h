#pragma once
// The task system's one manager per process, created when the "NiFloodgate"
// library starts. It hands out workflows and tasks from their pools and runs
// submitted workflows: single-threaded, at once on the submitting thread;
// multithreaded, through the submit thread and the worker pool, which
// complete them later (Wait, or poll the workflow's state).
//
// Submitted workflows are held by the manager until their run is complete,
// so a caller may drop its own reference right after Submit.
#include <atomic>
#include <cstdint>

#include "engine/floodgate/NiFloodgateAlignedObject.h"
#include "engine/floodgate/NiFloodgateCompletionList.h"
#include "engine/floodgate/NiFloodgateLock.h"
#include "engine/floodgate/NiFloodgateSemaphore.h"
#include "engine/floodgate/NiTFloodgateRing.h"
#include "engine/main/init/NiInitOptions.h"
#include "engine/system/NiPointer.h"

struct NiFloodgateCompletion;
class NiFloodgateSubmitLoop;
class NiFloodgateTask;
class NiFloodgateWorkerPool;
class NiFloodgateWorkflow;
class NiOSThread;

class NiFloodgateManager : public NiFloodgateAlignedObject {
 public:
  enum State : std::uint32_t { STOPPED = 0, STOPPING = 1, RUNNING = 2 };

  static constexpr std::uint32_t kDefaultQueueSize = 512;
  static constexpr std::uint32_t kIncomingCapacity = 100;
  static constexpr std::uint32_t kMaxPriority = 3;
  // Wait's timeout for no limit.
  static constexpr std::uint32_t kWaitForever = 0xFFFFFFFFu;
  static constexpr const char* kSubmitThreadName = "Floodgate: Submit Thread";
  // Multithreaded, a workflow whose streams hold fewer bytes than this
  // runs at once on the submitting thread: handing it to the threads would
  // cost more than running it.
  static constexpr std::uint64_t kDefaultInlineWorkLimit = 128 * 1024;

  // The process's manager; null while the library is not started.
  static NiFloodgateManager* Get() { return ms_pkManager; }
  // The library's start-up and shutdown: the pools, the manager set to the
  // start options' settings, Initialize and Start; and the reverse.
  static bool StartUp(const NiInitOptions* options);
  static void ShutDown();

  explicit NiFloodgateManager(std::uint32_t queueSize = kDefaultQueueSize);
  // Shuts the threads down.
  ~NiFloodgateManager();
  NiFloodgateManager(const NiFloodgateManager&) = delete;
  NiFloodgateManager& operator=(const NiFloodgateManager&) = delete;

  // An idle workflow, or a task whose stream arrays hold at least the given
  // counts; the pointer holds the caller's reference. Null when none could
  // be had.
  NiPointer<NiFloodgateWorkflow> AcquireWorkflow();
  NiPointer<NiFloodgateTask> AcquireTask(std::uint32_t inputs, std::uint32_t outputs);

  // Runs the workflow at `priority` (0..3, 3 first). A null workflow is
  // ignored (true). Refused (false) for a priority above 3 and for a
  // workflow that is queued or running already. Small work (see
  // SetInlineWorkLimit) and all work while single-threaded run before
  // Submit returns.
  bool Submit(NiFloodgateWorkflow* workflow, std::uint32_t priority);
  // True once the workflow is neither queued nor running; false when the
  // timeout (microseconds; kWaitForever: none) passes first. A timeout of 0
  // only looks.
  bool Wait(NiFloodgateWorkflow* workflow, std::uint32_t timeoutMicroseconds = kWaitForever);

  // Creates the worker pool as the settings ask (or switches to
  // single-threaded work).
  void Initialize();
  // Starts the submit thread (multithreaded) and marks the manager running.
  void Start();
  // Stops the submit thread once it has completed what it dispatched;
  // workflows it had not dispatched end aborted.
  void Stop();
  // Stop, then the worker pool goes; workflows still queued end aborted.
  void ShutdownThreads();

  // 0 ends multithreaded work once everything queued has run; above 0
  // resizes the pool, or creates it and starts multithreaded work.
  bool SetWorkerCount(std::uint32_t count);
  // Switching on while running is refused (false): use SetWorkerCount.
  bool SetMultithreaded(bool multithreaded);
  bool IsMultithreaded() const { return m_bMultithreaded.load(std::memory_order_acquire); }
  State GetState() const { return m_eState.load(std::memory_order_acquire); }
  std::uint32_t GetWorkerCount() const;
  // Workflows waiting in the submit thread's priority rings (0 when
  // single-threaded).
  std::uint32_t IsBusy() const;
  std::uint32_t GetQueueSize() const { return m_uiQueueSize; }
  // Workflows whose streams hold fewer than `bytes` (NiFloodgateWorkflow::
  // GetWorkSize) run on the submitting thread even when multithreaded; 0
  // sends every workflow to the threads.
  void SetInlineWorkLimit(std::uint64_t bytes) {
    m_uiInlineWorkLimit.store(bytes, std::memory_order_relaxed);
  }
  std::uint64_t GetInlineWorkLimit() const { return m_uiInlineWorkLimit.load(std::memory_order_relaxed); }
  NiFloodgateWorkerPool* GetWorkerPool() const { return m_pkWorkerPool; }
  NiOSThread* GetSubmitThread() const { return m_pkSubmitThread; }
  // Nodes on the free-node list (diagnostics; not exact while workers run)
  // and the nodes made since the threads started (the first ones and those
  // made when a worker found the list empty). With no work in flight the
  // two are equal: no node is lost.
  std::uint32_t GetFreeNodeCount() const { return m_kFreeNodes.CountWhileIdle(); }
  std::uint32_t GetNodesMade() const { return m_uiNodesMade.load(std::memory_order_acquire); }
  std::int32_t GetOutstandingSignals() const { return m_kSemaphore.GetOutstanding(); }

  // The start options the worker-count hook is called with, and the hooks
  // (null: the defaults).
  void SetInitOptions(const NiInitOptions* options) { m_pkOptions = options; }
  void SetWorkerCountHook(NiInitOptions::WorkerCountHook hook) { m_pfnWorkerCount = hook; }
  void SetSubmitAffinityHook(NiInitOptions::SubmitAffinityHook hook) { m_pfnSubmitAffinity = hook; }
  void SetWorkerAffinityHook(NiInitOptions::WorkerAffinityHook hook) { m_pfnWorkerAffinity = hook; }

  // The defaults: one worker fewer than the processors (none with one);
  // the submit thread on processor mask 1; workers on every processor.
  static std::uint32_t DefaultWorkerCount(const NiInitOptions* options);
  static std::uint32_t WorkerCountFor(std::uint32_t processors) {
    return processors > 1 ? processors - 1 : 0;
  }
  static void DefaultSubmitAffinity(NiProcessorAffinity& affinity);
  static void DefaultWorkerAffinity(std::uint32_t index, std::uint32_t count, NiProcessorAffinity& affinity);

  // The submit thread's priority (0..6; default 5, highest).
  static void SetSubmitThreadPriority(std::uint32_t priority) { ms_uiSubmitThreadPriority = priority; }
  static std::uint32_t GetSubmitThreadPriority() { return ms_uiSubmitThreadPriority; }

  // Worker side: hands a workflow whose sync job has run to the submit
  // thread, without a lock.
  void PostCompletion(NiFloodgateWorkflow* workflow);

 private:
  friend class NiFloodgateSubmitLoop;

  std::uint32_t CallWorkerCount() const;
  bool CreateThreads(std::uint32_t workers);
  bool StartSubmitThread();
  void RunInline(NiFloodgateWorkflow* workflow);

  // A node for a completion: from the free-node list, else a new one.
  NiFloodgateCompletion* MakeNode();
  bool HasCompleted() const { return !m_kCompleted.IsEmpty(); }
  bool HasIncoming();
  void FreeNodes();

  NiFloodgateLock m_kLock;
  NiFloodgateCompletionList m_kFreeNodes;
  NiFloodgateCompletionList m_kCompleted;
  std::atomic<std::uint32_t> m_uiNodesMade{0};
  std::atomic<State> m_eState{STOPPED};
  std::uint32_t m_uiQueueSize;
  std::atomic<bool> m_bMultithreaded{true};
  std::atomic<std::uint64_t> m_uiInlineWorkLimit{kDefaultInlineWorkLimit};
  NiFloodgateWorkerPool* m_pkWorkerPool = nullptr;
  NiOSThread* m_pkSubmitThread = nullptr;
  NiFloodgateSubmitLoop* m_pkSubmitLoop = nullptr;
  NiFloodgateSemaphore m_kSemaphore;
  NiTFloodgateRing<NiFloodgateWorkflow*> m_kIncoming;

  const NiInitOptions* m_pkOptions = nullptr;
  NiInitOptions::WorkerCountHook m_pfnWorkerCount = nullptr;
  NiInitOptions::SubmitAffinityHook m_pfnSubmitAffinity = nullptr;
  NiInitOptions::WorkerAffinityHook m_pfnWorkerAffinity = nullptr;

  static NiFloodgateManager* ms_pkManager;
  static std::uint32_t ms_uiSubmitThreadPriority;
};
