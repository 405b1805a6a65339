#include "engine/mesh/NiDataStreamElementLock.h"

#include "engine/mesh/NiMesh.h"

NiDataStreamElementLock::NiDataStreamElementLock(NiMesh* mesh, const NiFixedString& semantic,
                                                 std::uint32_t semanticIndex, std::uint32_t format,
                                                 std::uint8_t lockMask)
    : m_ucLockMask(lockMask) {
  if (mesh == nullptr) return;
  m_pkRef = mesh->FindStreamRef(semantic, semanticIndex, format);
  if (m_pkRef == nullptr || m_pkRef->GetDataStream() == nullptr) {
    m_pkRef = nullptr;
    return;
  }
  m_pvData = m_pkRef->GetDataStream()->Lock(lockMask);
}

std::uint32_t NiDataStreamElementLock::GetStride() const {
  return m_pkRef != nullptr ? m_pkRef->GetDataStream()->GetStride() : 0;
}

const std::uint8_t* NiDataStreamElementLock::Begin(std::uint16_t submesh) const {
  if (m_pvData == nullptr) return nullptr;
  const NiDataStream::Region* region = m_pkRef->GetRegionForSubmesh(submesh);
  if (region == nullptr) return nullptr;
  return static_cast<const std::uint8_t*>(m_pvData) +
         static_cast<std::size_t>(region->m_uiStartIndex) * GetStride();
}

std::uint32_t NiDataStreamElementLock::Count(std::uint16_t submesh) const {
  if (m_pvData == nullptr) return 0;
  const NiDataStream::Region* region = m_pkRef->GetRegionForSubmesh(submesh);
  return region != nullptr ? region->m_uiRange : 0;
}

void NiDataStreamElementLock::Unlock() {
  if (m_pvData != nullptr) m_pkRef->GetDataStream()->Unlock(m_ucLockMask);
  m_pvData = nullptr;
}
