#include "engine/animation/NiAlphaController.h"

#include "engine/main/property/NiMaterialProperty.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiAlphaController, NiFloatInterpController);

NiObject* NiAlphaController::CreateObject(const char**, std::uint32_t) { return new NiAlphaController; }

void NiAlphaController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  float value = 0.0f;
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  if (auto* material = NiDynamicCast<NiMaterialProperty>(m_pkTarget)) material->SetAlpha(value);
}

bool NiAlphaController::UpdateValue(float, float value, std::uint16_t) {
  if (auto* material = NiDynamicCast<NiMaterialProperty>(m_pkTarget)) material->SetAlpha(value);
  return true;
}

bool NiAlphaController::InterpTargetIsCorrectType(NiObjectNET* target) const {
  return NiDynamicCast<NiMaterialProperty>(target) != nullptr;
}

void NiAlphaController::GetTargetFloatValue(float& value) const {
  const auto* material = NiDynamicCast<NiMaterialProperty>(m_pkTarget);
  value = material != nullptr ? material->GetAlpha() : 0.0f;
}

NiObject* NiAlphaController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiAlphaController;
  CopyMembers(copy, context);
  return copy;
}

void NiAlphaController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiFloatInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiAlphaController"));
}
