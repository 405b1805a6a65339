#pragma once
// A property without data of its own that a renderer may interpret (type
// code 4). It streams, copies and compares only its named-object part.
#include <cstdint>

#include "engine/main/property/NiProperty.h"

class NiRendererSpecificProperty : public NiProperty {
  NiDeclareType

      public : NiRendererSpecificProperty() = default;

  std::int32_t Type() const override { return REND_SPEC; }
  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  static NiRendererSpecificProperty* GetDefault() { return ms_spDefault; }
  static void StartUp();
  static void ShutDown();

 private:
  static NiPointer<NiRendererSpecificProperty> ms_spDefault;
};

using NiRendererSpecificPropertyPtr = NiPointer<NiRendererSpecificProperty>;
