#include "engine/main/shader/NiMaterialNode.h"

bool NiMaterialNode::CopyResources(const ResourceArray& from, ResourceArray& to) {
  to.RemoveAll();
  for (std::uint32_t i = 0; i < from.GetSize(); ++i) {
    const NiMaterialResource* source = from.GetAt(i);
    NiMaterialResourcePtr copy;
    if (source != nullptr) {
      copy = new NiMaterialResource;
      if (copy == nullptr) return false;
      for (std::uint32_t t = 0; t < NiMaterialResource::kTextCount; ++t) {
        copy->SetText(t, source->GetText(t));
      }
      for (std::uint32_t n = 0; n < NiMaterialResource::kNumberCount; ++n) {
        copy->SetNumber(n, source->GetNumber(n));
      }
    }
    if (!to.SetAt(i, copy)) return false;
  }
  return true;
}

bool NiMaterialNode::CopyMembers(const NiMaterialNode& other) {
  if (&other == this) return true;
  m_kName = other.m_kName;
  m_kType = other.m_kType;
  return CopyResources(other.m_kInputs, m_kInputs) && CopyResources(other.m_kOutputs, m_kOutputs);
}
