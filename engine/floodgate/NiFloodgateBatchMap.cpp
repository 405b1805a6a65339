#include "engine/floodgate/NiFloodgateBatchMap.h"

#include <cstring>

#include "engine/floodgate/NiFloodgateBatch.h"
#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/floodgate/NiFloodgateWorkflow.h"

NiFloodgateBatchMap::NiFloodgateBatchMap(std::uint16_t threshold, std::uint32_t priority,
                                         std::uint32_t bucketCount)
    : m_uiBucketCount(bucketCount == 0 ? 1 : bucketCount), m_uiPriority(priority), m_usThreshold(threshold) {
  m_ppkBuckets = static_cast<Entry**>(NiRawAlloc(sizeof(Entry*) * m_uiBucketCount));
  if (m_ppkBuckets == nullptr) {
    m_uiBucketCount = 0;
  } else {
    std::memset(m_ppkBuckets, 0, sizeof(Entry*) * m_uiBucketCount);
  }
}

NiFloodgateBatchMap::~NiFloodgateBatchMap() {
  for (std::uint32_t i = 0; i < m_uiBucketCount; ++i) {
    Entry* entry = m_ppkBuckets[i];
    while (entry != nullptr) {
      Entry* next = entry->m_pkNext;
      delete entry->m_pkBatch;
      NiRawFree(entry);
      entry = next;
    }
  }
  NiRawFree(m_ppkBuckets);
}

bool NiFloodgateBatchMap::Selected(std::uint32_t entryKey, std::uint32_t key, std::uint32_t mask) {
  return ((entryKey ^ key) & mask) == 0;
}

NiFloodgateBatchMap::Entry* NiFloodgateBatchMap::Find(std::uint32_t key) const {
  if (m_uiBucketCount == 0) return nullptr;
  for (Entry* entry = m_ppkBuckets[key % m_uiBucketCount]; entry != nullptr; entry = entry->m_pkNext) {
    if (entry->m_uiKey == key) return entry;
  }
  return nullptr;
}

NiFloodgateBatch* NiFloodgateBatchMap::GetBatch(std::uint32_t key) const {
  const Entry* entry = Find(key);
  return entry != nullptr ? entry->m_pkBatch : nullptr;
}

NiPointer<NiFloodgateWorkflow> NiFloodgateBatchMap::AddTask(NiFloodgateTask* task, std::uint32_t key,
                                                            bool deferred) {
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  if (task == nullptr || manager == nullptr || m_uiBucketCount == 0) return nullptr;
  Entry* entry = Find(key);
  if (entry == nullptr) {
    auto* batch = new NiFloodgateBatch(m_uiPriority, m_usThreshold);
    entry = batch != nullptr ? static_cast<Entry*>(NiRawAlloc(sizeof(Entry))) : nullptr;
    if (entry == nullptr) {
      delete batch;
      return nullptr;
    }
    Entry*& bucket = m_ppkBuckets[key % m_uiBucketCount];
    *entry = Entry{bucket, key, batch};
    bucket = entry;
    ++m_uiEntryCount;
  }
  return entry->m_pkBatch->AddTask(*manager, task, deferred);
}

void NiFloodgateBatchMap::FlushFull(std::uint32_t key, std::uint32_t mask) {
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  if (manager == nullptr) return;
  if (mask == kExactKey) {
    if (Entry* entry = Find(key)) entry->m_pkBatch->FlushFull(*manager);
    return;
  }
  for (std::uint32_t i = 0; i < m_uiBucketCount; ++i) {
    for (Entry* entry = m_ppkBuckets[i]; entry != nullptr; entry = entry->m_pkNext) {
      if (Selected(entry->m_uiKey, key, mask)) entry->m_pkBatch->FlushFull(*manager);
    }
  }
}

bool NiFloodgateBatchMap::SubmitAll(std::uint32_t key, std::uint32_t mask) {
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  if (manager == nullptr) return false;
  if (mask == kExactKey) {
    Entry* entry = Find(key);
    if (entry == nullptr) return false;
    entry->m_pkBatch->SubmitAll(*manager);
    return true;
  }
  bool handled = false;
  for (std::uint32_t i = 0; i < m_uiBucketCount; ++i) {
    for (Entry* entry = m_ppkBuckets[i]; entry != nullptr; entry = entry->m_pkNext) {
      if (Selected(entry->m_uiKey, key, mask)) {
        entry->m_pkBatch->SubmitAll(*manager);
        handled = true;
      }
    }
  }
  return handled;
}
