#include "engine/main/shader/NiMaterialFragmentNode.h"

NiMaterialFragmentNode::NiMaterialFragmentNode() : m_kDescription(NiCowString::WithCapacity(256)) {}

MaterialCodeBlock* NiMaterialFragmentNode::FindCodeBlock(const char* language, const char* platform,
                                                         const char* const* targets,
                                                         std::uint32_t targetCount) const {
  if (targets == nullptr) return nullptr;
  for (std::uint32_t t = 0; t < targetCount; ++t) {
    for (std::uint32_t i = 0; i < m_kCodeBlocks.GetSize(); ++i) {
      MaterialCodeBlock* block = m_kCodeBlocks.GetAt(i);
      if (block != nullptr && MaterialCodeBlock::FieldContains(block->GetLanguage(), language) &&
          MaterialCodeBlock::FieldContains(block->GetPlatforms(), platform) &&
          MaterialCodeBlock::FieldContains(block->GetTargets(), targets[t])) {
        return block;
      }
    }
  }
  return nullptr;
}

bool NiMaterialFragmentNode::CopyFrom(const NiMaterialFragmentNode& other) {
  if (&other == this) return true;
  if (!CopyMembers(other)) return false;
  for (std::uint32_t i = 0; i < other.m_kCodeBlocks.GetSize(); ++i) {
    if (!AddCodeBlock(other.m_kCodeBlocks.GetAt(i))) return false;
  }
  AppendDescription(other.m_kDescription);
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
