#include "engine/main/property/NiDitherProperty.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiDitherProperty, NiProperty);

NiPointer<NiDitherProperty> NiDitherProperty::ms_spDefault;

NiObject* NiDitherProperty::CreateObject(const char**, std::uint32_t) { return new NiDitherProperty; }

void NiDitherProperty::StartUp() { ms_spDefault = new NiDitherProperty; }

void NiDitherProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiDitherProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiDitherProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  return copy;
}

void NiDitherProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  stream.ReadValue(m_usFlags);
}

void NiDitherProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
}

bool NiDitherProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* property = NiDynamicCast<NiDitherProperty>(other);
  return property != nullptr && property->GetDithering() == GetDithering();
}

void NiDitherProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiDitherProperty"));
  strings->Add(NiDebugBool("m_bDither", GetDithering()));
}
