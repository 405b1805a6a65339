#include "engine/mesh/NiDataStreamRef.h"

namespace {
const NiFixedString kNoName;
}

void NiDataStreamRef::SetDataStream(NiDataStream* stream) {
  if (stream == m_spStream) return;
  if (stream == nullptr) {
    m_kSemantics.clear();
    m_spStream = nullptr;
    return;
  }
  const std::uint32_t elements = stream->GetElementDescCount();
  if (elements != 0 && elements != m_kSemantics.size()) m_kSemantics.resize(elements);
  m_spStream = stream;
}

const NiFixedString& NiDataStreamRef::GetSemanticNameAt(std::uint32_t element) const {
  return element < m_kSemantics.size() ? m_kSemantics[element].m_kName : kNoName;
}

bool NiDataStreamRef::SetElementSemantic(std::uint32_t element, const NiFixedString& semantic,
                                         std::uint32_t index) {
  if (element >= m_kSemantics.size()) {
    // A reference without a stream keeps one entry for its first element.
    if (m_spStream != nullptr || element != 0) return false;
    m_kSemantics.resize(1);
  }
  m_kSemantics[element].m_kName = semantic;
  m_kSemantics[element].m_uiIndex = index;
  return true;
}

std::int32_t NiDataStreamRef::FindElement(const NiFixedString& semantic, std::uint32_t index) const {
  for (std::size_t e = 0; e < m_kSemantics.size(); ++e) {
    if (m_kSemantics[e].m_kName == semantic && m_kSemantics[e].m_uiIndex == index)
      return static_cast<std::int32_t>(e);
  }
  return -1;
}

std::uint32_t NiDataStreamRef::CountSemantic(const NiFixedString& semantic) const {
  std::uint32_t count = 0;
  for (const Semantic& entry : m_kSemantics) count += entry.m_kName == semantic ? 1 : 0;
  return count;
}

std::int32_t NiDataStreamRef::GetHighestSemanticIndex(const NiFixedString& semantic) const {
  std::int32_t highest = -1;
  for (const Semantic& entry : m_kSemantics) {
    if (entry.m_kName == semantic && static_cast<std::int32_t>(entry.m_uiIndex) > highest) {
      highest = static_cast<std::int32_t>(entry.m_uiIndex);
    }
  }
  return highest;
}

void NiDataStreamRef::BindRegionToSubmesh(std::uint16_t submesh, std::uint16_t region) {
  if (submesh >= m_kRegionMap.size()) m_kRegionMap.resize(submesh + 1u, kNoRegion);
  m_kRegionMap[submesh] = region;
}

std::uint32_t NiDataStreamRef::SetRegionForSubmesh(std::uint16_t submesh,
                                                   const NiDataStream::Region& region) {
  if (m_spStream == nullptr) return kNoRegion;
  const std::uint32_t index = m_spStream->FindOrAddRegion(region);
  BindRegionToSubmesh(submesh, static_cast<std::uint16_t>(index));
  return index;
}

const NiDataStream::Region* NiDataStreamRef::GetRegionForSubmesh(std::uint16_t submesh) const {
  if (m_spStream == nullptr || submesh >= m_kRegionMap.size()) return nullptr;
  const NiDataStream::Region* region = m_spStream->GetRegion(m_kRegionMap[submesh]);
  if (region == nullptr) return nullptr;
  const std::uint64_t end = static_cast<std::uint64_t>(region->m_uiStartIndex) + region->m_uiRange;
  return end <= m_spStream->GetCount() ? region : nullptr;
}

bool NiDataStreamRef::IsEqualTo(const NiDataStreamRef& other) const {
  if (m_bPerInstance != other.m_bPerInstance || m_kRegionMap != other.m_kRegionMap) return false;
  if ((m_spStream == nullptr) != (other.m_spStream == nullptr)) return false;
  if (m_spStream == nullptr) return true;
  if (m_spStream != other.m_spStream && !m_spStream->IsEqualTo(other.m_spStream)) return false;
  if (m_kSemantics.size() != other.m_kSemantics.size()) return false;
  for (std::size_t e = 0; e < m_kSemantics.size(); ++e) {
    if (!(m_kSemantics[e].m_kName == other.m_kSemantics[e].m_kName) ||
        m_kSemantics[e].m_uiIndex != other.m_kSemantics[e].m_uiIndex) {
      return false;
    }
  }
  return true;
}
