#include "engine/main/shader/NiMaterialResource.h"

const NiFixedString& NiMaterialResource::GetText(std::uint32_t index) const {
  static const NiFixedString kNull;
  switch (index) {
    case 0:
      return m_kType;
    case 1:
      return m_kSemantic;
    case 2:
      return m_kLabel;
    case 3:
      return m_kVariable;
    case 4:
      return m_kDefaultValue;
    default:
      return kNull;
  }
}

void NiMaterialResource::SetText(std::uint32_t index, const NiFixedString& value) {
  switch (index) {
    case 0:
      m_kType = value;
      break;
    case 1:
      m_kSemantic = value;
      break;
    case 2:
      m_kLabel = value;
      break;
    case 3:
      m_kVariable = value;
      break;
    case 4:
      m_kDefaultValue = value;
      break;
    default:
      break;
  }
}

std::uint32_t NiMaterialResource::GetNumber(std::uint32_t index) const {
  switch (index) {
    case 0:
      return m_uiCount;
    case 1:
      return m_uiSource;
    case 2:
      return m_uiObjectType;
    case 3:
      return m_uiExtraData;
    default:
      return 0;
  }
}

void NiMaterialResource::SetNumber(std::uint32_t index, std::uint32_t value) {
  switch (index) {
    case 0:
      m_uiCount = value;
      break;
    case 1:
      m_uiSource = value;
      break;
    case 2:
      m_uiObjectType = value;
      break;
    case 3:
      m_uiExtraData = value;
      break;
    default:
      break;
  }
}

bool NiMaterialResource::HasSameFields(const NiMaterialResource& other) const {
  for (std::uint32_t i = 0; i < kTextCount; ++i) {
    if (!(GetText(i) == other.GetText(i))) return false;
  }
  for (std::uint32_t i = 0; i < kNumberCount; ++i) {
    if (GetNumber(i) != other.GetNumber(i)) return false;
  }
  return true;
}

NiMaterialResource* NiMaterialResource::Clone() const {
  auto* copy = new NiMaterialResource;
  if (copy == nullptr) return nullptr;
  for (std::uint32_t t = 0; t < kTextCount; ++t) copy->SetText(t, GetText(t));
  for (std::uint32_t n = 0; n < kNumberCount; ++n) copy->SetNumber(n, GetNumber(n));
  return copy;
}
