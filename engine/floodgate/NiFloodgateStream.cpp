#include "engine/floodgate/NiFloodgateStream.h"

#include "engine/floodgate/NiFloodgateStreamOwner.h"
#include "engine/floodgate/NiFloodgateTask.h"

NiFloodgateStream::NiFloodgateStream(void* data, std::uint16_t elementSize, std::uint32_t elementCount,
                                     bool uniform)
    : m_ucFlags(uniform ? UNIFORM : 0),
      m_usElementSize(elementSize),
      m_kConsumers(0),
      m_kProducers(0),
      m_pvData(data),
      m_uiTotalSize(static_cast<std::uint32_t>(elementSize) * elementCount),
      m_uiElementCount(elementCount) {}

NiFloodgateStream::~NiFloodgateStream() {
  // Each task takes every use of this stream out of its lists, which also
  // clears the task's slot here.
  for (std::uint32_t i = 0; i < m_kConsumers.GetSize(); ++i) {
    if (NiFloodgateTask* task = m_kConsumers.GetAt(i)) task->DetachStream(this);
  }
  for (std::uint32_t i = 0; i < m_kProducers.GetSize(); ++i) {
    if (NiFloodgateTask* task = m_kProducers.GetAt(i)) task->DetachStream(this);
  }
}

void NiFloodgateStream::SetData(void* data) {
  if (data == m_pvData) return;
  m_pvData = data;
  NotifyTasks();
}

void NiFloodgateStream::SetOwner(NiFloodgateStreamOwner* owner, std::uint32_t key, bool countFromOwner) {
  m_pkOwner = owner;
  m_uiOwnerKey = key;
  if (countFromOwner && owner != nullptr) {
    m_ucFlags |= COUNT_FROM_OWNER;
  } else {
    m_ucFlags &= static_cast<std::uint8_t>(~COUNT_FROM_OWNER);
  }
}

bool NiFloodgateStream::HasConsumer(const NiFloodgateTask* task) const {
  for (std::uint32_t i = 0; i < m_kConsumers.GetSize(); ++i) {
    if (task != nullptr && m_kConsumers.GetAt(i) == task) return true;
  }
  return false;
}

bool NiFloodgateStream::HasProducer(const NiFloodgateTask* task) const {
  for (std::uint32_t i = 0; i < m_kProducers.GetSize(); ++i) {
    if (task != nullptr && m_kProducers.GetAt(i) == task) return true;
  }
  return false;
}

void NiFloodgateStream::AddConsumer(NiFloodgateTask* task) { m_kConsumers.AddFirstEmpty(task); }

void NiFloodgateStream::AddProducer(NiFloodgateTask* task) { m_kProducers.AddFirstEmpty(task); }

void NiFloodgateStream::RemoveConsumer(NiFloodgateTask* task) {
  for (std::uint32_t i = 0; i < m_kConsumers.GetSize(); ++i) {
    if (m_kConsumers.GetAt(i) == task) {
      m_kConsumers.RemoveAt(i);
      return;
    }
  }
}

void NiFloodgateStream::RemoveProducer(NiFloodgateTask* task) {
  for (std::uint32_t i = 0; i < m_kProducers.GetSize(); ++i) {
    if (m_kProducers.GetAt(i) == task) {
      m_kProducers.RemoveAt(i);
      return;
    }
  }
}

void NiFloodgateStream::NotifyTasks() {
  for (std::uint32_t i = 0; i < m_kProducers.GetSize(); ++i) {
    if (NiFloodgateTask* task = m_kProducers.GetAt(i)) task->OnStreamChanged();
  }
  for (std::uint32_t i = 0; i < m_kConsumers.GetSize(); ++i) {
    if (NiFloodgateTask* task = m_kConsumers.GetAt(i)) task->OnStreamChanged();
  }
}

void NiFloodgateStream::LockForRun() {
  if (m_pkOwner == nullptr || m_ucLocked != 0) return;
  bool changed = false;
  void* data = m_pkOwner->Lock(m_uiOwnerKey);
  if (data != m_pvData) {
    m_pvData = data;
    changed = true;
  }
  if ((m_ucFlags & COUNT_FROM_OWNER) != 0) {
    const std::uint32_t count = m_pkOwner->GetCount(m_uiOwnerKey);
    if (count != m_uiElementCount) {
      m_uiElementCount = count;
      changed = true;
    }
  }
  if (changed) NotifyTasks();
  m_ucLocked = 1;
}

void NiFloodgateStream::UnlockAfterRun() {
  if (m_ucLocked == 0) return;
  if (m_pkOwner != nullptr) m_pkOwner->Unlock(m_uiOwnerKey);
  m_ucLocked = 0;
}

void NiFloodgateStream::RecomputeTotalSize() {
  if (m_usElementSize != 0) {
    m_uiTotalSize = static_cast<std::uint32_t>(m_usElementSize) * m_uiElementCount;
  }
}
