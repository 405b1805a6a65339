#include "engine/main/property/NiWireframeProperty.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiWireframeProperty, NiProperty);

NiPointer<NiWireframeProperty> NiWireframeProperty::ms_spDefault;

NiObject* NiWireframeProperty::CreateObject(const char**, std::uint32_t) { return new NiWireframeProperty; }

void NiWireframeProperty::StartUp() { ms_spDefault = new NiWireframeProperty; }

void NiWireframeProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiWireframeProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiWireframeProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  return copy;
}

void NiWireframeProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  stream.ReadValue(m_usFlags);
}

void NiWireframeProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
}

bool NiWireframeProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* property = NiDynamicCast<NiWireframeProperty>(other);
  return property != nullptr && property->GetWireframe() == GetWireframe();
}

void NiWireframeProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiWireframeProperty"));
  strings->Add(NiDebugBool("m_bWireframe", GetWireframe()));
}
