#pragma once
// Tasks collected per sync point. The users of the task system (mesh
// modifiers, culling, particles, animation) add their tasks under a key,
// a bit mask of the sync points they belong to; full batches are flushed as
// the frame goes on, and reaching a sync point submits every batch whose
// key agrees with it in the mask's bits. A hash map from key to
// NiFloodgateBatch.
#include <cstdint>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiPointer.h"

class NiFloodgateBatch;
class NiFloodgateTask;
class NiFloodgateWorkflow;

class NiFloodgateBatchMap : public NiMemObject {
 public:
  static constexpr std::uint32_t kExactKey = 0xFFFFFFFFu;

  // The client's users make their maps with 3 buckets, priority 1 and a
  // threshold of 64 tasks.
  NiFloodgateBatchMap(std::uint16_t threshold = 64, std::uint32_t priority = 1,
                      std::uint32_t bucketCount = 3);
  // Drops every entry and the workflows it holds (unsubmitted).
  ~NiFloodgateBatchMap();
  NiFloodgateBatchMap(const NiFloodgateBatchMap&) = delete;
  NiFloodgateBatchMap& operator=(const NiFloodgateBatchMap&) = delete;

  // Adds the task to the key's batch (made with the map's priority and
  // threshold when new), immediate or deferred, and returns the workflow
  // that holds it; null when the task was refused, the task system is not
  // started or no memory could be had.
  NiPointer<NiFloodgateWorkflow> AddTask(NiFloodgateTask* task, std::uint32_t key, bool deferred);
  // For the key's entry (mask kExactKey) or every entry whose key agrees
  // with `key` in the bits of `mask`: submits the full immediate workflows
  // and lists the full deferred ones.
  void FlushFull(std::uint32_t key, std::uint32_t mask = kExactKey);
  // For the same selection: submits everything; true when any entry was
  // selected.
  bool SubmitAll(std::uint32_t key, std::uint32_t mask = kExactKey);

  // The key's batch; null when it has none.
  NiFloodgateBatch* GetBatch(std::uint32_t key) const;
  std::uint32_t GetEntryCount() const { return m_uiEntryCount; }
  std::uint32_t GetBucketCount() const { return m_uiBucketCount; }
  std::uint32_t GetPriority() const { return m_uiPriority; }
  std::uint16_t GetThreshold() const { return m_usThreshold; }

 private:
  struct Entry {
    Entry* m_pkNext;
    std::uint32_t m_uiKey;
    NiFloodgateBatch* m_pkBatch;
  };

  static bool Selected(std::uint32_t entryKey, std::uint32_t key, std::uint32_t mask);
  Entry* Find(std::uint32_t key) const;

  std::uint32_t m_uiBucketCount;
  Entry** m_ppkBuckets;
  std::uint32_t m_uiEntryCount = 0;
  std::uint32_t m_uiPriority;
  std::uint16_t m_usThreshold;
};
