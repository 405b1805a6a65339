#include "engine/main/scene/NiAmbientLight.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiAmbientLight, NiLight);

NiObject* NiAmbientLight::CreateObject(const char**, std::uint32_t) { return new NiAmbientLight; }

NiAmbientLight::NiAmbientLight() { m_ucEffectType = AMBIENT_LIGHT; }

NiObject* NiAmbientLight::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiAmbientLight;
  if (copy != nullptr) CopyMembers(copy, context);
  return copy;
}

void NiAmbientLight::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiLight::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiAmbientLight"));
}
