#pragma once
// Cuts a task's element range into blocks: the block size (the task's; one
// block for the whole range when the task asks for none), the next start
// element and the total. The total is the element count of the task's first
// input stream that is not uniform; without one, the count of its first
// output stream; 0 without streams. Pooled.
#include <cstdint>

#include "engine/floodgate/NiTFloodgatePool.h"
#include "engine/system/NiMemObject.h"

class NiFloodgateTask;

class NiFloodgatePartitioner : public NiMemObject {
 public:
  static constexpr std::int32_t kWholeRange = 0x7FFFFFFF;

  void Initialize(NiFloodgateTask* task);
  // The total a task's range is cut over.
  static std::uint32_t CountElements(const NiFloodgateTask& task);
  void Clear();

  bool HasMore() const { return m_uiStart < m_uiTotal; }
  // Elements in the next block.
  std::uint32_t GetNextCount() const;
  std::uint32_t GetStart() const { return m_uiStart; }
  // Moves on by one block, never past the total.
  void Advance();

  std::int32_t GetBlockSize() const { return m_iBlockSize; }
  std::uint32_t GetTotal() const { return m_uiTotal; }
  NiFloodgateTask* GetTask() const { return m_pkTask; }

  static bool CreatePool(std::uint32_t growth);
  static void DestroyPool();
  static NiTFloodgatePool<NiFloodgatePartitioner>* GetPool() { return ms_pkPool; }
  static NiFloodgatePartitioner* Acquire();
  static void Release(NiFloodgatePartitioner* partitioner);

 private:
  std::int32_t m_iBlockSize = kWholeRange;
  std::uint32_t m_uiStart = 0;
  std::uint32_t m_uiTotal = 0;
  NiFloodgateTask* m_pkTask = nullptr;

  static NiTFloodgatePool<NiFloodgatePartitioner>* ms_pkPool;
};
