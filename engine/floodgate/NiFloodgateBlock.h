#pragma once
// The unit of work a kernel receives: one range per stream of the task
// (inputs first, then outputs, in the task's order), the block's element
// count and start element, and the kernel. Pooled; a block keeps its range
// array when it goes back to the pool.
#include <cstdint>

#include "engine/floodgate/NiFloodgateRange.h"
#include "engine/floodgate/NiTFloodgatePool.h"
#include "engine/system/NiMemObject.h"

class NiFloodgateKernel;
class NiFloodgateStream;
class NiFloodgateTask;

class NiFloodgateBlock : public NiMemObject {
 public:
  NiFloodgateBlock() = default;
  ~NiFloodgateBlock();
  NiFloodgateBlock(const NiFloodgateBlock&) = delete;
  NiFloodgateBlock& operator=(const NiFloodgateBlock&) = delete;

  std::uint16_t GetInputCount() const { return m_usInputs; }
  std::uint16_t GetOutputCount() const { return m_usOutputs; }
  // The i-th input's and output's range; null past the count.
  const NiFloodgateRange* GetInput(std::uint32_t index) const;
  const NiFloodgateRange* GetOutput(std::uint32_t index) const;
  // The first element of the block in the i-th input or output; null past
  // the count or without data.
  template <typename T>
  T* GetInputFirst(std::uint32_t index) const {
    const NiFloodgateRange* range = GetInput(index);
    return range != nullptr ? range->GetFirst<T>() : nullptr;
  }
  template <typename T>
  T* GetOutputFirst(std::uint32_t index) const {
    const NiFloodgateRange* range = GetOutput(index);
    return range != nullptr ? range->GetFirst<T>() : nullptr;
  }

  std::uint32_t GetCount() const { return m_uiCount; }
  std::uint32_t GetStart() const { return m_uiStart; }
  NiFloodgateKernel* GetKernel() const { return m_pkKernel; }
  std::uint32_t GetRangeCapacity() const { return m_uiCapacity; }

  // Fills the block for `count` elements from `start` of the task's streams.
  // The range array is sized to the task's stream count, exactly so when
  // `compact`; false when no memory could be had (the block is then empty).
  bool Fill(const NiFloodgateTask& task, std::uint32_t start, std::uint32_t count, bool compact);
  // An empty block that runs `kernel` once (the sync task's).
  void FillEmpty(NiFloodgateKernel* kernel);
  void Clear();

  static bool CreatePool(std::uint32_t growth);
  static void DestroyPool();
  static NiTFloodgatePool<NiFloodgateBlock>* GetPool() { return ms_pkPool; }
  static NiFloodgateBlock* Acquire();
  static void Release(NiFloodgateBlock* block);

 private:
  static void FillRange(NiFloodgateRange& range, const NiFloodgateStream* stream, bool input,
                        std::uint32_t start, std::uint32_t count);
  bool SizeRanges(std::uint32_t count, bool exact);

  NiFloodgateRange* m_pkRanges = nullptr;
  std::uint32_t m_uiCapacity = 0;
  std::uint16_t m_usInputs = 0;
  std::uint16_t m_usOutputs = 0;
  std::uint32_t m_uiCount = 0;
  std::uint32_t m_uiStart = 0;
  NiFloodgateKernel* m_pkKernel = nullptr;

  static NiTFloodgatePool<NiFloodgateBlock>* ms_pkPool;
};
