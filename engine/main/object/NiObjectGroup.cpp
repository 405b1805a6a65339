#include "engine/main/object/NiObjectGroup.h"

NiObjectGroup::NiObjectGroup(std::uint32_t size) : m_uiSize(size) {
  if (size != 0) m_pvBlock = NiRawAlloc(size);
  if (m_pvBlock == nullptr) m_uiSize = 0;
  m_pucFree = static_cast<unsigned char*>(m_pvBlock);
}

NiObjectGroup::~NiObjectGroup() { NiRawFree(m_pvBlock); }

std::uint32_t NiObjectGroup::GetFreeBytes() const {
  if (m_pvBlock == nullptr) return 0;
  return m_uiSize - static_cast<std::uint32_t>(m_pucFree - static_cast<unsigned char*>(m_pvBlock));
}

void* NiObjectGroup::Allocate(std::uint32_t bytes) {
  const std::uint32_t rounded = (bytes + 3u) & ~3u;
  if (bytes == 0 || rounded < bytes || rounded > GetFreeBytes()) return nullptr;
  void* memory = m_pucFree;
  m_pucFree += rounded;
  ++m_uiRefCount;
  return memory;
}

void NiObjectGroup::Release() {
  if (m_uiRefCount > 0) --m_uiRefCount;
  if (m_uiRefCount == 0 && m_bAbandoned) delete this;
}

void NiObjectGroup::Abandon() {
  m_bAbandoned = true;
  if (m_uiRefCount == 0) delete this;
}
