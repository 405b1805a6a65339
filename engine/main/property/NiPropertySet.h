#pragma once
// The effective properties of a drawable: one slot per property type code.
// The scene graph builds it while passing properties down from the root:
// each object's own properties replace the slots of their type codes.
#include <cstdint>

#include "engine/main/property/NiProperty.h"
#include "engine/system/NiRefObject.h"

class NiPropertySet : public NiRefObject {
 public:
  // Each slot takes the engine's default property of its type (empty
  // outside the main library's lifetime).
  NiPropertySet();
  // Each slot takes the other set's property.
  NiPropertySet(const NiPropertySet& other);
  ~NiPropertySet() override;
  NiPropertySet& operator=(const NiPropertySet&) = delete;

  NiProperty* GetAt(std::int32_t type) const {
    return type >= 0 && type < NiProperty::MAX_TYPES ? m_aspProperties[type] : nullptr;
  }
  // Puts the property into the slot of its type code.
  void SetProperty(NiProperty* property);
  void SetAt(std::int32_t type, NiProperty* property);

 private:
  NiPropertyPtr m_aspProperties[NiProperty::MAX_TYPES];
};

using NiPropertySetPtr = NiPointer<NiPropertySet>;
