#include "engine/animation/NiVisController.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiVisController, NiBoolInterpController);

NiObject* NiVisController::CreateObject(const char**, std::uint32_t) { return new NiVisController; }

void NiVisController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  bool value = false;
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  if (auto* object = NiDynamicCast<NiAVObject>(m_pkTarget)) object->SetAppCulled(!value);
}

bool NiVisController::UpdateValue(float, bool value, std::uint16_t) {
  if (auto* object = NiDynamicCast<NiAVObject>(m_pkTarget)) object->SetAppCulled(!value);
  return true;
}

bool NiVisController::InterpTargetIsCorrectType(NiObjectNET* target) const {
  return NiDynamicCast<NiAVObject>(target) != nullptr;
}

void NiVisController::GetTargetBoolValue(bool& value) const {
  const auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
  value = object != nullptr && !object->GetAppCulled();
}

NiObject* NiVisController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiVisController;
  CopyMembers(copy, context);
  return copy;
}

void NiVisController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBoolInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiVisController"));
}
