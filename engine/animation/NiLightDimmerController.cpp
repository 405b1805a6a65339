#include "engine/animation/NiLightDimmerController.h"

#include "engine/main/scene/NiLight.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiLightDimmerController, NiFloatInterpController);

NiObject* NiLightDimmerController::CreateObject(const char**, std::uint32_t) {
  return new NiLightDimmerController;
}

void NiLightDimmerController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  float value = 0.0f;
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  if (auto* light = NiDynamicCast<NiLight>(m_pkTarget)) light->SetDimmer(value);
}

bool NiLightDimmerController::UpdateValue(float, float value, std::uint16_t) {
  if (auto* light = NiDynamicCast<NiLight>(m_pkTarget)) light->SetDimmer(value);
  return true;
}

bool NiLightDimmerController::InterpTargetIsCorrectType(NiObjectNET* target) const {
  return NiDynamicCast<NiLight>(target) != nullptr;
}

void NiLightDimmerController::GetTargetFloatValue(float& value) const {
  const auto* light = NiDynamicCast<NiLight>(m_pkTarget);
  value = light != nullptr ? light->GetDimmer() : 0.0f;
}

NiObject* NiLightDimmerController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiLightDimmerController;
  CopyMembers(copy, context);
  return copy;
}

void NiLightDimmerController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiFloatInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiLightDimmerController"));
}
