#pragma once
// The worker threads of the task system and the bounded ring of jobs they
// take from. The submit thread is the only producer of jobs; it waits while
// the ring holds kJobRingCapacity jobs. Jobs leave the ring in the order
// they entered, which is stage order per workflow, and a worker starts a job
// only when no other worker still runs a lower stage of the same workflow.
// Workers are added and removed while all of them are paused.
#include <atomic>
#include <cstdint>

#include "engine/floodgate/NiFloodgateAlignedObject.h"
#include "engine/floodgate/NiFloodgateLock.h"
#include "engine/floodgate/NiFloodgateSemaphore.h"
#include "engine/floodgate/NiTFloodgateRing.h"
#include "engine/main/init/NiInitOptions.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiFloodgateJob;
class NiFloodgateManager;
class NiFloodgateWorker;
class NiOSThread;

class NiFloodgateWorkerPool : public NiFloodgateAlignedObject {
 public:
  static constexpr std::uint32_t kJobRingCapacity = 128;
  static constexpr std::uint32_t kWorkerPriority = 5;
  // Microseconds an idle worker watches for a job before it sleeps: the
  // next job of a frame's work usually comes that soon, and waking a
  // sleeping thread costs about as long.
  static constexpr std::uint32_t kSpinMicroseconds = 50;
  // Idle workers that watch at the same time; the others sleep at once.
  static constexpr std::int32_t kMaxSpinners = 4;
  // Stream bytes a worker's share of a job must cover at least: below that
  // the cost of handing the share over (and of moving the data to another
  // processor's cache) is more than the share saves.
  static constexpr std::uint64_t kMinShareBytes = 512 * 1024;

  NiFloodgateWorkerPool(NiFloodgateManager* manager, NiInitOptions::WorkerAffinityHook affinityHook);
  // Stops the workers that are left and waits for their threads.
  ~NiFloodgateWorkerPool();
  NiFloodgateWorkerPool(const NiFloodgateWorkerPool&) = delete;
  NiFloodgateWorkerPool& operator=(const NiFloodgateWorkerPool&) = delete;

  // Creates and starts `count` workers; false when not every one could be
  // made (those made keep running).
  bool Start(std::uint32_t count);
  // Removes or adds workers one by one until `count` (above 0) run.
  void Resize(std::uint32_t count);
  // Tells every worker to stop and wakes them.
  void StopWorkers();

  // Queues a job as `shares` ring entries (at least one), waiting (yielding)
  // while the ring is full. Each entry lets one more worker take part in
  // running the job's blocks.
  void PushJob(NiFloodgateJob* job, std::uint32_t shares = 1);
  // The ring is empty and no worker runs a job.
  bool IsIdle();
  std::uint32_t GetWaitingJobCount();
  std::uint32_t GetWorkerCount() const { return m_uiWorkerCount.load(std::memory_order_acquire); }
  std::uint32_t GetPausedCount() const {
    return static_cast<std::uint32_t>(m_iPaused.load(std::memory_order_acquire));
  }
  NiOSThread* GetThread(std::uint32_t index) const { return m_kThreads.GetAt(index); }
  NiFloodgateWorker* GetWorker(std::uint32_t index) const { return m_kWorkers.GetAt(index); }
  NiFloodgateManager* GetManager() const { return m_pkManager; }

  // Worker side.
  bool IsPausing() const { return m_bPause.load(std::memory_order_acquire); }
  // Waits while the pool is paused; true when the worker is to leave.
  bool Pause(NiFloodgateWorker& worker);
  // Waits for a job signal and takes the front job (null when the ring was
  // empty), recording it as the worker's.
  NiFloodgateJob* TakeJob(NiFloodgateWorker& worker);
  // Yields while another worker runs a lower stage of the worker's
  // workflow.
  void WaitForLowerStages(const NiFloodgateWorker& worker);

 private:
  bool AddWorker();
  void RemoveWorker();
  void PauseAll();
  void ReleasePaused();
  // Creates a worker's thread, places it and starts it.
  NiOSThread* StartWorker(NiFloodgateWorker* worker, std::uint32_t count);

  NiFloodgateLock m_kLock;
  NiTPrimitiveArray<NiFloodgateWorker*> m_kWorkers;
  NiTPrimitiveArray<NiOSThread*> m_kThreads;
  std::atomic<std::uint32_t> m_uiWorkerCount{0};
  NiTFloodgateRing<NiFloodgateJob*> m_kJobRing;
  NiFloodgateSemaphore m_kJobSemaphore;
  NiFloodgateSemaphore m_kPauseSemaphore;
  NiFloodgateSemaphore m_kExitSemaphore;
  std::atomic<std::int32_t> m_iPaused{0};
  std::atomic<std::int32_t> m_iExitIndex{-1};
  std::atomic<bool> m_bPause{false};
  NiFloodgateManager* m_pkManager;
  NiInitOptions::WorkerAffinityHook m_pfnAffinity;
};
