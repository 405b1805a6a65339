#include "engine/main/property/NiPropertySet.h"

#include "engine/main/property/NiDefaultProperties.h"

NiPropertySet::NiPropertySet(const NiPropertySet& other) : NiRefObject() {
  for (std::int32_t i = 0; i < NiProperty::MAX_TYPES; ++i) m_aspProperties[i] = other.m_aspProperties[i];
}

NiPropertySet::NiPropertySet() { NiDefaultProperties::Fill(*this); }

NiPropertySet::~NiPropertySet() {
  for (std::int32_t i = NiProperty::MAX_TYPES - 1; i >= 0; --i) m_aspProperties[i] = nullptr;
}

void NiPropertySet::SetProperty(NiProperty* property) {
  if (property != nullptr) SetAt(property->Type(), property);
}

void NiPropertySet::SetAt(std::int32_t type, NiProperty* property) {
  if (type >= 0 && type < NiProperty::MAX_TYPES) m_aspProperties[type] = property;
}
