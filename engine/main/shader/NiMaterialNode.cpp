#include "engine/main/shader/NiMaterialNode.h"

NiImplementRootType(NiMaterialNode);

namespace {

constexpr std::uint32_t kSourceLiteral = 3;

NiMaterialResource* MakeResource(const NiFixedString& type, const NiFixedString& semantic,
                                 const NiFixedString& label, const NiFixedString& variable,
                                 std::uint32_t count, std::uint32_t source, std::uint32_t objectType,
                                 std::uint32_t extraData) {
  auto* resource = new NiMaterialResource;
  if (resource == nullptr) return nullptr;
  resource->SetType(type);
  resource->SetSemantic(semantic);
  resource->SetLabel(label);
  resource->SetVariable(variable);
  resource->SetCount(count);
  resource->SetSource(source);
  resource->SetObjectType(objectType);
  resource->SetExtraData(extraData);
  return resource;
}

}  // namespace

NiMaterialResource* NiMaterialNode::FindByVariable(const ResourceArray& resources,
                                                   const NiFixedString& variable) {
  for (std::uint32_t i = 0; i < resources.GetSize(); ++i) {
    NiMaterialResource* resource = resources.GetAt(i);
    if (resource != nullptr && resource->GetVariable() == variable) return resource;
  }
  return nullptr;
}

bool NiMaterialNode::HoldsResource(const ResourceArray& resources, const NiMaterialResource* resource) {
  if (resource == nullptr) return false;
  for (std::uint32_t i = 0; i < resources.GetSize(); ++i) {
    if (resources.GetAt(i) == resource) return true;
  }
  return false;
}

NiMaterialResource* NiMaterialNode::GetInputResourceByVariable(const NiFixedString& variable) const {
  return FindByVariable(m_kInputs, variable);
}

NiMaterialResource* NiMaterialNode::GetOutputResourceByVariable(const NiFixedString& variable) const {
  return FindByVariable(m_kOutputs, variable);
}

NiMaterialResource* NiMaterialNode::AddInputResource(const NiFixedString& type, const NiFixedString& semantic,
                                                     const NiFixedString& label,
                                                     const NiFixedString& variable, std::uint32_t count,
                                                     std::uint32_t source, std::uint32_t objectType,
                                                     std::uint32_t extraData) {
  NiMaterialResourcePtr resource =
      MakeResource(type, semantic, label, variable, count, source, objectType, extraData);
  if (resource == nullptr || !AddInput(resource)) return nullptr;
  return resource;
}

NiMaterialResource* NiMaterialNode::AddOutputResource(const NiFixedString& type,
                                                      const NiFixedString& semantic,
                                                      const NiFixedString& label,
                                                      const NiFixedString& variable, std::uint32_t count,
                                                      std::uint32_t source, std::uint32_t objectType,
                                                      std::uint32_t extraData) {
  if (NiMaterialResource* existing = GetOutputResourceByVariable(variable)) return existing;
  NiMaterialResourcePtr resource =
      MakeResource(type, semantic, label, variable, count, source, objectType, extraData);
  if (resource == nullptr || !AddOutput(resource)) return nullptr;
  return resource;
}

NiMaterialResource* NiMaterialNode::AddOutputConstant(const NiFixedString& type, const NiFixedString& value) {
  NiMaterialResourcePtr resource = new NiMaterialResource;
  if (resource == nullptr) return nullptr;
  resource->SetType(type);
  resource->SetDefaultValue(value);
  resource->SetSource(kSourceLiteral);
  if (!AddOutput(resource)) return nullptr;
  return resource;
}

bool NiMaterialNode::IsInputResource(const NiMaterialResource* resource) const {
  return HoldsResource(m_kInputs, resource);
}

bool NiMaterialNode::IsOutputResource(const NiMaterialResource* resource) const {
  return HoldsResource(m_kOutputs, resource);
}

NiMaterialNode* NiMaterialNode::Clone() const {
  auto* copy = new NiMaterialNode;
  if (copy == nullptr) return nullptr;
  if (!copy->CopyMembers(*this)) {
    copy->IncRefCount();
    copy->DecRefCount();
    return nullptr;
  }
  return copy;
}

bool NiMaterialNode::CopyMembers(const NiMaterialNode& source) {
  if (&source == this) return true;
  m_kType = source.m_kType;
  m_kName = source.m_kName;
  for (std::uint32_t i = 0; i < source.m_kInputs.GetSize(); ++i) {
    const NiMaterialResource* resource = source.m_kInputs.GetAt(i);
    NiMaterialResourcePtr copy = resource != nullptr ? resource->Clone() : nullptr;
    if (resource != nullptr && copy == nullptr) return false;
    if (!AddInput(copy)) return false;
  }
  for (std::uint32_t i = 0; i < source.m_kOutputs.GetSize(); ++i) {
    const NiMaterialResource* resource = source.m_kOutputs.GetAt(i);
    NiMaterialResourcePtr copy = resource != nullptr ? resource->Clone() : nullptr;
    if (resource != nullptr && copy == nullptr) return false;
    if (!AddOutput(copy)) return false;
  }
  return true;
}
