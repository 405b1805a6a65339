#include "engine/mesh/NiDataStreamRef.h"

void NiDataStreamRef::BindRegionToSubmesh(std::uint16_t submesh, std::uint16_t region) {
  if (submesh >= m_kRegionMap.size()) m_kRegionMap.resize(submesh + 1u, kNoRegion);
  m_kRegionMap[submesh] = region;
}

std::uint32_t NiDataStreamRef::SetRegionForSubmesh(std::uint16_t submesh,
                                                   const NiDataStream::Region& region) {
  if (m_spStream == nullptr) return kNoRegion;
  const std::uint32_t index = m_spStream->AddRegion(region);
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
