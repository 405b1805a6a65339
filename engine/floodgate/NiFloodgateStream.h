#pragma once
// An array of elements that tasks read (the stream's consumers) or write
// (its producers). The user creates and owns it; tasks refer to it. A
// uniform stream is seen whole by every block; any other stream is cut into
// the blocks' element ranges. A stream may take its data address, and its
// element count, from a lockable owner at each run. Destroying a stream
// takes it out of every task that uses it; changing its data address tells
// those tasks to cut their work anew at the next run.
#include <cstdint>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiFloodgateStreamOwner;
class NiFloodgateTask;

class NiFloodgateStream : public NiMemObject {
 public:
  enum Flags : std::uint8_t {
    UNIFORM = 0x01,           // every block sees the whole array
    COUNT_FROM_OWNER = 0x02,  // the element count is read from the owner at each run
  };

  NiFloodgateStream(void* data = nullptr, std::uint16_t elementSize = 0, std::uint32_t elementCount = 0,
                    bool uniform = false);
  ~NiFloodgateStream();
  NiFloodgateStream(const NiFloodgateStream&) = delete;
  NiFloodgateStream& operator=(const NiFloodgateStream&) = delete;

  // A new data address; the stream's tasks are told when it differs.
  void SetData(void* data);
  void* GetData() const { return m_pvData; }
  // Bytes from the data address to the stream's first element.
  void SetBaseOffset(std::uint32_t offset) { m_uiBaseOffset = offset; }
  std::uint32_t GetBaseOffset() const { return m_uiBaseOffset; }

  std::uint16_t GetElementSize() const { return m_usElementSize; }
  std::uint32_t GetElementCount() const { return m_uiElementCount; }
  // Element size times element count, as of the last run.
  std::uint32_t GetTotalSize() const { return m_uiTotalSize; }
  std::uint8_t GetFlags() const { return m_ucFlags; }
  bool IsUniform() const { return (m_ucFlags & UNIFORM) != 0; }

  // The lockable source of the data (null: none), the region's key, and
  // whether the element count is read from it too.
  void SetOwner(NiFloodgateStreamOwner* owner, std::uint32_t key, bool countFromOwner);
  NiFloodgateStreamOwner* GetOwner() const { return m_pkOwner; }
  std::uint32_t GetOwnerKey() const { return m_uiOwnerKey; }
  // Set while the owner's data is locked for a run.
  bool IsLocked() const { return m_ucLocked != 0; }

  // The tasks that read and that write the stream.
  std::uint32_t GetConsumerCount() const { return m_kConsumers.GetCount(); }
  std::uint32_t GetProducerCount() const { return m_kProducers.GetCount(); }
  bool HasConsumer(const NiFloodgateTask* task) const;
  bool HasProducer(const NiFloodgateTask* task) const;

 private:
  friend class NiFloodgateTask;
  friend class NiFloodgateWorkflow;

  // Link upkeep, called by the tasks.
  void AddConsumer(NiFloodgateTask* task);
  void AddProducer(NiFloodgateTask* task);
  void RemoveConsumer(NiFloodgateTask* task);
  void RemoveProducer(NiFloodgateTask* task);
  // Every producer and consumer must cut its work anew.
  void NotifyTasks();

  // Run steps: lock the owner's data before a run (telling the tasks when
  // the address or count changed), unlock it after.
  void LockForRun();
  void UnlockAfterRun();
  void RecomputeTotalSize();

  std::uint8_t m_ucFlags;
  std::uint8_t m_ucLocked = 0;
  std::uint16_t m_usElementSize;
  NiTPrimitiveArray<NiFloodgateTask*> m_kConsumers;
  NiTPrimitiveArray<NiFloodgateTask*> m_kProducers;
  void* m_pvData;
  std::uint32_t m_uiBaseOffset = 0;
  std::uint32_t m_uiTotalSize;
  NiFloodgateStreamOwner* m_pkOwner = nullptr;
  std::uint32_t m_uiOwnerKey = 0;
  std::uint32_t m_uiElementCount;
};
