#include "engine/main/scene/NiDirectionalLight.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiDirectionalLight, NiLight);

NiObject* NiDirectionalLight::CreateObject(const char**, std::uint32_t) { return new NiDirectionalLight; }

NiDirectionalLight::NiDirectionalLight() { m_ucEffectType = DIR_LIGHT; }

void NiDirectionalLight::UpdateWorldData() {
  NiLight::UpdateWorldData();
  m_kWorldDir = m_kWorld.m_Rotate.GetCol(0);
  IncRevisionID();
}

NiObject* NiDirectionalLight::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiDirectionalLight;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_kWorldDir = m_kWorldDir;
  return copy;
}

void NiDirectionalLight::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiLight::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiDirectionalLight"));
}
