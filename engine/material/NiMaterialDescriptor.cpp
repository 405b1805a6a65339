#include "engine/material/NiMaterialDescriptor.h"

void NiMaterialDescriptor::Clear() {
  m_kIdentifier = NiFixedString();
  for (std::uint32_t i = 0; i < kWordCount; ++i) m_auiWords[i] = 0;
}

bool NiMaterialDescriptor::operator==(const NiMaterialDescriptor& other) const {
  if (!(m_kIdentifier == other.m_kIdentifier)) return false;
  for (std::uint32_t i = 0; i < kWordCount; ++i) {
    if (m_auiWords[i] != other.m_auiWords[i]) return false;
  }
  return true;
}

std::uint32_t NiMaterialDescriptor::Hash37() const {
  std::uint32_t hash = m_auiWords[0];
  for (std::uint32_t i = 1; i < kWordCount; ++i) hash = hash * 33u + m_auiWords[i];
  return hash % 37u;
}
