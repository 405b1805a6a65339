#include "engine/floodgate/NiFloodgateBlock.h"

#include <algorithm>

#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"

NiTFloodgatePool<NiFloodgateBlock>* NiFloodgateBlock::ms_pkPool = nullptr;

NiFloodgateBlock::~NiFloodgateBlock() { NiRawFree(m_pkRanges); }

const NiFloodgateRange* NiFloodgateBlock::GetInput(std::uint32_t index) const {
  return index < m_usInputs ? &m_pkRanges[index] : nullptr;
}

const NiFloodgateRange* NiFloodgateBlock::GetOutput(std::uint32_t index) const {
  return index < m_usOutputs ? &m_pkRanges[m_usInputs + index] : nullptr;
}

bool NiFloodgateBlock::SizeRanges(std::uint32_t count, bool exact) {
  if (count == m_uiCapacity || (!exact && count < m_uiCapacity)) return true;
  if (count == 0) {
    NiRawFree(m_pkRanges);
    m_pkRanges = nullptr;
    m_uiCapacity = 0;
    return true;
  }
  auto* ranges = static_cast<NiFloodgateRange*>(
      NiRawRealloc(m_pkRanges, static_cast<std::size_t>(count) * sizeof(NiFloodgateRange)));
  if (ranges == nullptr) return false;
  m_pkRanges = ranges;
  m_uiCapacity = count;
  return true;
}

void NiFloodgateBlock::FillRange(NiFloodgateRange& range, const NiFloodgateStream* stream, bool input,
                                 std::uint32_t start, std::uint32_t count) {
  range = NiFloodgateRange{};
  if (stream == nullptr || stream->GetData() == nullptr) return;
  range.m_pvData = static_cast<unsigned char*>(stream->GetData()) + stream->GetBaseOffset();
  range.m_uiElementSize = stream->GetElementSize();
  const std::uint32_t elements = stream->GetElementCount();
  if (input && stream->IsUniform()) {
    range.m_uiOffset = 0;
    range.m_uiCount = elements;
    return;
  }
  // The block's share of this stream. A stream shorter than the range the
  // task is cut over gives its blocks only the elements it has, so that no
  // kernel runs past its end.
  const std::uint64_t offset = static_cast<std::uint64_t>(start) * range.m_uiElementSize;
  if (start < elements && offset <= 0xFFFFFFFFu) {
    range.m_uiOffset = static_cast<std::uint32_t>(offset);
    range.m_uiCount = std::min(count, elements - start);
  }
}

bool NiFloodgateBlock::Fill(const NiFloodgateTask& task, std::uint32_t start, std::uint32_t count,
                            bool compact) {
  const std::uint32_t inputs = task.GetInputCount();
  const std::uint32_t outputs = task.GetOutputCount();
  if (!SizeRanges(inputs + outputs, compact)) {
    Clear();
    return false;
  }
  m_usInputs = static_cast<std::uint16_t>(inputs);
  m_usOutputs = static_cast<std::uint16_t>(outputs);
  m_uiCount = count;
  m_uiStart = start;
  m_pkKernel = task.GetKernel();
  for (std::uint32_t i = 0; i < inputs; ++i) {
    FillRange(m_pkRanges[i], task.GetInput(i), true, start, count);
  }
  for (std::uint32_t i = 0; i < outputs; ++i) {
    FillRange(m_pkRanges[inputs + i], task.GetOutput(i), false, start, count);
  }
  return true;
}

void NiFloodgateBlock::FillEmpty(NiFloodgateKernel* kernel) {
  m_usInputs = 0;
  m_usOutputs = 0;
  m_uiCount = 0;
  m_uiStart = 0;
  m_pkKernel = kernel;
}

void NiFloodgateBlock::Clear() { FillEmpty(nullptr); }

bool NiFloodgateBlock::CreatePool(std::uint32_t growth) {
  if (ms_pkPool == nullptr) ms_pkPool = new NiTFloodgatePool<NiFloodgateBlock>(growth);
  return ms_pkPool != nullptr;
}

void NiFloodgateBlock::DestroyPool() {
  delete ms_pkPool;
  ms_pkPool = nullptr;
}

NiFloodgateBlock* NiFloodgateBlock::Acquire() {
  return ms_pkPool != nullptr ? ms_pkPool->Acquire() : nullptr;
}

void NiFloodgateBlock::Release(NiFloodgateBlock* block) {
  if (block == nullptr || ms_pkPool == nullptr) return;
  block->Clear();
  ms_pkPool->Release(block);
}
