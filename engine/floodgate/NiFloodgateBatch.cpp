#include "engine/floodgate/NiFloodgateBatch.h"

#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/floodgate/NiFloodgateWorkflow.h"

NiFloodgateBatch::NiFloodgateBatch(std::uint32_t priority, std::uint16_t threshold)
    : m_kFull(0), m_uiPriority(priority), m_usThreshold(threshold) {}

NiFloodgateBatch::~NiFloodgateBatch() {
  if (m_pkImmediate != nullptr) m_pkImmediate->DecRefCount();
  if (m_pkDeferred != nullptr) m_pkDeferred->DecRefCount();
  for (std::uint32_t i = 0; i < m_kFull.GetSize(); ++i) {
    if (NiFloodgateWorkflow* workflow = m_kFull.GetAt(i)) workflow->DecRefCount();
  }
}

NiPointer<NiFloodgateWorkflow> NiFloodgateBatch::AddTask(NiFloodgateManager& manager, NiFloodgateTask* task,
                                                         bool deferred) {
  if (task == nullptr) return nullptr;
  NiFloodgateWorkflow*& slot = deferred ? m_pkDeferred : m_pkImmediate;
  std::uint32_t& count = deferred ? m_uiDeferredCount : m_uiImmediateCount;
  if (slot == nullptr) {
    NiPointer<NiFloodgateWorkflow> workflow = manager.AcquireWorkflow();
    if (workflow == nullptr) return nullptr;
    slot = workflow;
    slot->IncRefCount();  // the batch's own reference
    count = 0;
  }
  if (!slot->Add(task)) return nullptr;
  ++count;
  return NiPointer<NiFloodgateWorkflow>(slot);
}

void NiFloodgateBatch::SubmitAndDrop(NiFloodgateManager& manager, NiFloodgateWorkflow*& workflow) {
  if (workflow == nullptr) return;
  manager.Submit(workflow, m_uiPriority);
  workflow->DecRefCount();
  workflow = nullptr;
}

void NiFloodgateBatch::FlushFull(NiFloodgateManager& manager) {
  if (m_pkImmediate != nullptr && m_uiImmediateCount >= m_usThreshold) {
    SubmitAndDrop(manager, m_pkImmediate);
    m_uiImmediateCount = 0;
  }
  if (m_pkDeferred != nullptr && m_uiDeferredCount >= m_usThreshold) {
    // The list takes over the batch's reference; without room the workflow
    // stays in its slot and is submitted with the rest.
    if (m_kFull.Add(m_pkDeferred) >= 0) {
      m_pkDeferred = nullptr;
      m_uiDeferredCount = 0;
    }
  }
}

void NiFloodgateBatch::SubmitAll(NiFloodgateManager& manager) {
  SubmitAndDrop(manager, m_pkImmediate);
  m_uiImmediateCount = 0;
  SubmitAndDrop(manager, m_pkDeferred);
  m_uiDeferredCount = 0;
  for (std::uint32_t i = m_kFull.GetSize(); i-- > 0;) {
    NiFloodgateWorkflow* workflow = m_kFull.GetAt(i);
    SubmitAndDrop(manager, workflow);
  }
  m_kFull.Clear();
}
