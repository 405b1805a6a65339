#pragma once
// The tasks collected for one sync point of a NiFloodgateBatchMap: an
// immediate workflow, submitted once it holds the threshold of tasks; a
// deferred workflow, put on the list of full deferred workflows once it
// holds the threshold; and that list, submitted with everything else when
// the sync point is reached. The batch holds one reference to each
// workflow until it submits or drops it.
#include <cstdint>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiFloodgateManager;
class NiFloodgateTask;
class NiFloodgateWorkflow;

class NiFloodgateBatch : public NiMemObject {
 public:
  NiFloodgateBatch(std::uint32_t priority, std::uint16_t threshold);
  ~NiFloodgateBatch();
  NiFloodgateBatch(const NiFloodgateBatch&) = delete;
  NiFloodgateBatch& operator=(const NiFloodgateBatch&) = delete;

  // Adds the task to the immediate or the deferred workflow (acquired when
  // the slot is empty) and returns that workflow; null when the task was
  // refused or no workflow could be had.
  NiPointer<NiFloodgateWorkflow> AddTask(NiFloodgateManager& manager, NiFloodgateTask* task, bool deferred);
  // Submits an immediate workflow that reached the threshold; moves a
  // deferred one that did onto the list.
  void FlushFull(NiFloodgateManager& manager);
  // Submits the immediate, the deferred and every listed workflow (the
  // list last first) and drops them.
  void SubmitAll(NiFloodgateManager& manager);

  NiFloodgateWorkflow* GetImmediate() const { return m_pkImmediate; }
  std::uint32_t GetImmediateCount() const { return m_uiImmediateCount; }
  NiFloodgateWorkflow* GetDeferred() const { return m_pkDeferred; }
  std::uint32_t GetDeferredCount() const { return m_uiDeferredCount; }
  std::uint32_t GetFullCount() const { return m_kFull.GetSize(); }
  NiFloodgateWorkflow* GetFull(std::uint32_t index) const { return m_kFull.GetAt(index); }
  std::uint32_t GetPriority() const { return m_uiPriority; }
  std::uint16_t GetThreshold() const { return m_usThreshold; }

 private:
  void SubmitAndDrop(NiFloodgateManager& manager, NiFloodgateWorkflow*& workflow);

  NiFloodgateWorkflow* m_pkImmediate = nullptr;
  std::uint32_t m_uiImmediateCount = 0;
  NiFloodgateWorkflow* m_pkDeferred = nullptr;
  std::uint32_t m_uiDeferredCount = 0;
  NiTPrimitiveArray<NiFloodgateWorkflow*> m_kFull;
  std::uint32_t m_uiPriority;
  std::uint16_t m_usThreshold;
};
