#include "engine/main/property/NiRendererSpecificProperty.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiRendererSpecificProperty, NiProperty);

NiPointer<NiRendererSpecificProperty> NiRendererSpecificProperty::ms_spDefault;

NiObject* NiRendererSpecificProperty::CreateObject(const char**, std::uint32_t) {
  return new NiRendererSpecificProperty;
}

void NiRendererSpecificProperty::StartUp() { ms_spDefault = new NiRendererSpecificProperty; }

void NiRendererSpecificProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiRendererSpecificProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiRendererSpecificProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  return copy;
}

void NiRendererSpecificProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiRendererSpecificProperty"));
}
