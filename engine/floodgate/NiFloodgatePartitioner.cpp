#include "engine/floodgate/NiFloodgatePartitioner.h"

#include <algorithm>

#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"

NiTFloodgatePool<NiFloodgatePartitioner>* NiFloodgatePartitioner::ms_pkPool = nullptr;

void NiFloodgatePartitioner::Initialize(NiFloodgateTask* task) {
  m_pkTask = task;
  m_uiStart = 0;
  // A block size of 0 or below would never advance; like -1 it asks for one
  // block over the whole range.
  const std::int32_t blockSize = task->GetBlockSize();
  m_iBlockSize = blockSize > 0 ? blockSize : kWholeRange;

  m_uiTotal = CountElements(*task);
}

std::uint32_t NiFloodgatePartitioner::CountElements(const NiFloodgateTask& task) {
  for (std::uint32_t i = 0; i < task.GetInputCount(); ++i) {
    const NiFloodgateStream* stream = task.GetInput(i);
    if (stream != nullptr && !stream->IsUniform()) return stream->GetElementCount();
  }
  if (task.GetOutputCount() > 0 && task.GetOutput(0) != nullptr) return task.GetOutput(0)->GetElementCount();
  return 0;
}

void NiFloodgatePartitioner::Clear() {
  m_iBlockSize = kWholeRange;
  m_uiStart = 0;
  m_uiTotal = 0;
  m_pkTask = nullptr;
}

std::uint32_t NiFloodgatePartitioner::GetNextCount() const {
  if (m_uiStart >= m_uiTotal) return 0;
  return std::min(static_cast<std::uint32_t>(m_iBlockSize), m_uiTotal - m_uiStart);
}

void NiFloodgatePartitioner::Advance() { m_uiStart += GetNextCount(); }

bool NiFloodgatePartitioner::CreatePool(std::uint32_t growth) {
  if (ms_pkPool == nullptr) ms_pkPool = new NiTFloodgatePool<NiFloodgatePartitioner>(growth);
  return ms_pkPool != nullptr;
}

void NiFloodgatePartitioner::DestroyPool() {
  delete ms_pkPool;
  ms_pkPool = nullptr;
}

NiFloodgatePartitioner* NiFloodgatePartitioner::Acquire() {
  return ms_pkPool != nullptr ? ms_pkPool->Acquire() : nullptr;
}

void NiFloodgatePartitioner::Release(NiFloodgatePartitioner* partitioner) {
  if (partitioner == nullptr || ms_pkPool == nullptr) return;
  partitioner->Clear();
  ms_pkPool->Release(partitioner);
}
