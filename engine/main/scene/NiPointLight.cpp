#include "engine/main/scene/NiPointLight.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiPointLight, NiLight);

NiObject* NiPointLight::CreateObject(const char**, std::uint32_t) { return new NiPointLight; }

NiPointLight::NiPointLight() { m_ucEffectType = POINT_LIGHT; }

void NiPointLight::UpdateWorldData() {
  NiLight::UpdateWorldData();
  IncRevisionID();
}

NiObject* NiPointLight::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiPointLight;
  if (copy != nullptr) CopyMembers(copy, context);
  return copy;
}

void NiPointLight::CopyMembers(NiPointLight* copy, NiCloneContext& context) {
  NiLight::CopyMembers(copy, context);
  copy->m_fAtten0 = m_fAtten0;
  copy->m_fAtten1 = m_fAtten1;
  copy->m_fAtten2 = m_fAtten2;
}

void NiPointLight::LoadBinary(NiObjectStream& stream) {
  NiLight::LoadBinary(stream);
  stream.ReadValue(m_fAtten0);
  stream.ReadValue(m_fAtten1);
  stream.ReadValue(m_fAtten2);
}

void NiPointLight::SaveBinary(NiObjectStream& stream) {
  NiLight::SaveBinary(stream);
  stream.WriteValue(m_fAtten0);
  stream.WriteValue(m_fAtten1);
  stream.WriteValue(m_fAtten2);
}

bool NiPointLight::IsEqualTo(const NiObject* other) const {
  if (!NiLight::IsEqualTo(other)) return false;
  const auto* light = NiDynamicCast<NiPointLight>(other);
  return light != nullptr && m_fAtten0 == light->m_fAtten0 && m_fAtten1 == light->m_fAtten1 &&
         m_fAtten2 == light->m_fAtten2;
}

void NiPointLight::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiLight::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiPointLight"));
  strings->Add(NiDebugFloat("m_fAtten0", m_fAtten0));
  strings->Add(NiDebugFloat("m_fAtten1", m_fAtten1));
  strings->Add(NiDebugFloat("m_fAtten2", m_fAtten2));
}
