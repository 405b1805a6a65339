#include "engine/main/shader/NiFragmentLibrary.h"

NiFragmentLibrary::NiFragmentLibrary(std::uint16_t version) : m_usVersion(version) {
  m_kNodes.Reserve(kInitialSize);
}

bool NiFragmentLibrary::AddFragment(NiMaterialFragmentNode* node) {
  return node != nullptr && m_kNodes.Add(node) >= 0;
}

NiMaterialFragmentNode* NiFragmentLibrary::GetFragment(const NiFixedString& name, bool clone) const {
  for (std::uint32_t i = 0; i < m_kNodes.GetSize(); ++i) {
    NiMaterialFragmentNode* node = m_kNodes.GetAt(i);
    if (node != nullptr && node->HasName(name)) return clone ? node->Clone() : node;
  }
  return nullptr;
}
