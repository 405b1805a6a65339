#include "engine/mesh/NiDataStreamRegionAccess.h"

std::uint32_t NiDataStreamRegionAccess::GetCount(std::uint32_t) {
  if (m_spStream == nullptr) return 0;
  const NiDataStream::Region* region = m_spStream->GetRegion(m_uiRegion);
  if (region == nullptr) return m_spStream->GetCount();
  const std::uint32_t count = m_spStream->GetCount();
  if (region->m_uiStartIndex >= count) return 0;
  const std::uint32_t room = count - region->m_uiStartIndex;
  return region->m_uiRange < room ? region->m_uiRange : room;
}

void* NiDataStreamRegionAccess::Lock(std::uint32_t) {
  if (m_spStream == nullptr) return nullptr;
  if (m_spStream->GetRegion(m_uiRegion) == nullptr) return m_spStream->Lock(m_ucLockMask);
  return m_spStream->LockRegion(m_uiRegion, m_ucLockMask);
}

void NiDataStreamRegionAccess::Unlock(std::uint32_t) {
  if (m_spStream != nullptr && m_spStream->IsLocked()) m_spStream->Unlock(m_ucLockMask);
}

void NiDataStreamRegionAccess::Bind(NiFloodgateStream& taskStream, NiDataStream* stream,
                                    std::uint32_t elementOffset, std::uint8_t lockMask,
                                    std::uint32_t region) {
  Set(stream, region, lockMask);
  taskStream.SetBaseOffset(elementOffset);
  taskStream.SetOwner(this, 0, true);
}
