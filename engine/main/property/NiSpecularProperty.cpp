#include "engine/main/property/NiSpecularProperty.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiSpecularProperty, NiProperty);

NiPointer<NiSpecularProperty> NiSpecularProperty::ms_spDefault;

NiObject* NiSpecularProperty::CreateObject(const char**, std::uint32_t) { return new NiSpecularProperty; }

void NiSpecularProperty::StartUp() { ms_spDefault = new NiSpecularProperty; }

void NiSpecularProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiSpecularProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiSpecularProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  return copy;
}

void NiSpecularProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  stream.ReadValue(m_usFlags);
}

void NiSpecularProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
}

bool NiSpecularProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* property = NiDynamicCast<NiSpecularProperty>(other);
  return property != nullptr && property->GetSpecular() == GetSpecular();
}

void NiSpecularProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiSpecularProperty"));
  strings->Add(NiDebugBool("m_bSpec", GetSpecular()));
}
