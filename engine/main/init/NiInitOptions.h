#pragma once
// The engine start-up options: the allocator NiInit installs and the
// settings the task system reads when it starts. The options live on the
// ordinary heap, not in the engine allocator they name.
#include <cstdint>

#include "engine/system/NiProcessorAffinity.h"

class NiMemAllocator;

class NiInitOptions {
 public:
  // The task system's optional hooks; null keeps its own behaviour.
  using WorkerCountHook = std::uint32_t (*)(const NiInitOptions* options);
  using SubmitAffinityHook = void (*)(NiProcessorAffinity& affinity);
  using WorkerAffinityHook = void (*)(std::uint32_t workerIndex, std::uint32_t workerCount,
                                      NiProcessorAffinity& affinity);

  static constexpr std::uint32_t kDefaultChunkSize = 25600;

  // Owns a new default pooled allocator.
  NiInitOptions();
  // Uses the caller's allocator without owning it.
  explicit NiInitOptions(NiMemAllocator* allocator);
  ~NiInitOptions();
  NiInitOptions(const NiInitOptions&) = delete;
  NiInitOptions& operator=(const NiInitOptions&) = delete;

  NiMemAllocator* GetAllocator() const { return m_pkAllocator; }
  bool OwnsAllocator() const { return m_bOwnsAllocator; }

  void SetFloodgateMultithreaded(bool multithreaded) { m_bFloodgateMultithreaded = multithreaded; }
  bool GetFloodgateMultithreaded() const { return m_bFloodgateMultithreaded; }

  void SetWorkerCountHook(WorkerCountHook hook) { m_pfnWorkerCount = hook; }
  WorkerCountHook GetWorkerCountHook() const { return m_pfnWorkerCount; }
  void SetSubmitAffinityHook(SubmitAffinityHook hook) { m_pfnSubmitAffinity = hook; }
  SubmitAffinityHook GetSubmitAffinityHook() const { return m_pfnSubmitAffinity; }
  void SetWorkerAffinityHook(WorkerAffinityHook hook) { m_pfnWorkerAffinity = hook; }
  WorkerAffinityHook GetWorkerAffinityHook() const { return m_pfnWorkerAffinity; }

 private:
  NiMemAllocator* m_pkAllocator;
  bool m_bOwnsAllocator;
  WorkerCountHook m_pfnWorkerCount = nullptr;
  SubmitAffinityHook m_pfnSubmitAffinity = nullptr;
  WorkerAffinityHook m_pfnWorkerAffinity = nullptr;
  bool m_bFloodgateMultithreaded = true;
};
