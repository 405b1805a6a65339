#include "engine/main/shader/NiMaterialFragmentNode.h"

NiImplementType(NiMaterialFragmentNode, NiMaterialNode);

NiMaterialFragmentNode::NiMaterialFragmentNode() : m_kDescription(NiCowString::WithCapacity(256)) {}

NiFragmentCodeBlock* NiMaterialFragmentNode::FindCodeBlock(const char* language, const char* platform,
                                                           const char* const* targets,
                                                           std::uint32_t targetCount) const {
  if (targets == nullptr) return nullptr;
  for (std::uint32_t t = 0; t < targetCount; ++t) {
    for (std::uint32_t i = 0; i < m_kCodeBlocks.GetSize(); ++i) {
      NiFragmentCodeBlock* block = m_kCodeBlocks.GetAt(i);
      if (block != nullptr && NiFragmentCodeBlock::FieldContains(block->GetLanguage(), language) &&
          NiFragmentCodeBlock::FieldContains(block->GetPlatforms(), platform) &&
          NiFragmentCodeBlock::FieldContains(block->GetTargets(), targets[t])) {
        return block;
      }
    }
  }
  return nullptr;
}

bool NiMaterialFragmentNode::CopyMembers(const NiMaterialNode& source) {
  if (&source == this) return true;
  if (!NiMaterialNode::CopyMembers(source)) return false;
  const auto* fragment = NiDynamicCast<NiMaterialFragmentNode>(&source);
  if (fragment == nullptr) return true;
  for (std::uint32_t i = 0; i < fragment->m_kCodeBlocks.GetSize(); ++i) {
    if (!AddCodeBlock(fragment->m_kCodeBlocks.GetAt(i))) return false;
  }
  AppendDescription(fragment->m_kDescription);
  return true;
}

NiMaterialFragmentNode* NiMaterialFragmentNode::Clone() const {
  auto* copy = new NiMaterialFragmentNode;
  if (copy == nullptr) return nullptr;
  if (!copy->CopyFrom(*this)) {
    copy->IncRefCount();
    copy->DecRefCount();
    return nullptr;
  }
  return copy;
}
