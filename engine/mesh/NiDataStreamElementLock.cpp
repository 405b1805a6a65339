#include "engine/mesh/NiDataStreamElementLock.h"

#include "engine/mesh/NiMesh.h"

NiDataStreamElementLock::NiDataStreamElementLock(NiMesh* mesh, const NiFixedString& semantic,
                                                 std::uint32_t semanticIndex, std::uint32_t format,
                                                 std::uint8_t lockMask) {
  if (mesh == nullptr) return;
  std::int32_t element = -1;
  m_pkRef = mesh->FindStreamRef(semantic, semanticIndex, format, &element);
  if (m_pkRef == nullptr || m_pkRef->GetDataStream() == nullptr || element < 0) {
    m_pkRef = nullptr;
    return;
  }
  const NiDataStream::ElementRef* desc =
      m_pkRef->GetDataStream()->GetElementDescAt(static_cast<std::uint32_t>(element));
  if (desc == nullptr) {
    m_pkRef = nullptr;
    return;
  }
  m_kElement = *desc;
  m_usSubmeshCount = mesh->GetSubmeshCount();
  m_uiLockMask = lockMask;
  m_pvData = m_pkRef->GetDataStream()->Lock(lockMask);
}

void* NiDataStreamElementLock::GetData() const {
  if (m_pvData == nullptr) return nullptr;
  return static_cast<std::uint8_t*>(m_pvData) + m_kElement.m_uiOffset;
}

std::uint32_t NiDataStreamElementLock::GetStride() const {
  return m_pkRef != nullptr ? m_pkRef->GetDataStream()->GetStride() : 0;
}

const std::uint8_t* NiDataStreamElementLock::Begin(std::uint16_t submesh) const {
  if (m_pvData == nullptr) return nullptr;
  const NiDataStream::Region* region = m_pkRef->GetRegionForSubmesh(submesh);
  if (region == nullptr) return nullptr;
  return static_cast<const std::uint8_t*>(GetData()) +
         static_cast<std::size_t>(region->m_uiStartIndex) * GetStride();
}

std::uint32_t NiDataStreamElementLock::Count(std::uint16_t submesh) const {
  if (m_pvData == nullptr) return 0;
  const NiDataStream::Region* region = m_pkRef->GetRegionForSubmesh(submesh);
  return region != nullptr ? region->m_uiRange : 0;
}

void NiDataStreamElementLock::Unlock() {
  if (m_pvData != nullptr) {
    NiDataStream* stream = m_pkRef->GetDataStream();
    if (stream->IsLocked()) stream->Unlock(static_cast<std::uint8_t>(m_uiLockMask));
  }
  m_pvData = nullptr;
}
