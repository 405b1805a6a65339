#include "engine/main/property/NiShadeProperty.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiShadeProperty, NiProperty);

NiPointer<NiShadeProperty> NiShadeProperty::ms_spDefault;

NiObject* NiShadeProperty::CreateObject(const char**, std::uint32_t) { return new NiShadeProperty; }

void NiShadeProperty::StartUp() { ms_spDefault = new NiShadeProperty; }

void NiShadeProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiShadeProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiShadeProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  return copy;
}

void NiShadeProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  stream.ReadValue(m_usFlags);
}

void NiShadeProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
}

bool NiShadeProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* property = NiDynamicCast<NiShadeProperty>(other);
  return property != nullptr && property->GetSmooth() == GetSmooth();
}

void NiShadeProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiShadeProperty"));
  strings->Add(NiDebugBool("m_bSmooth", GetSmooth()));
}
