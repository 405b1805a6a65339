#include "engine/animation/NiFloatExtraDataController.h"

#include <cstdio>

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiConstFloatEvaluator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/main/object/NiFloatExtraData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiFloatExtraDataController, NiExtraDataController);

NiObject* NiFloatExtraDataController::CreateObject(const char**, std::uint32_t) {
  return new NiFloatExtraDataController;
}

bool NiFloatExtraDataController::IsDrivenKind(const NiExtraData* data) const {
  return NiDynamicCast<NiFloatExtraData>(data) != nullptr;
}

void NiFloatExtraDataController::GetTargetValue(float& value) const {
  value = 0.0f;
  const auto* data = static_cast<const NiFloatExtraData*>(m_spExtraData.Get());
  if (data == nullptr) return;
  value = data->GetValue();
}

void NiFloatExtraDataController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  float value{};
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  UpdateValue(time, value, 0);
}

bool NiFloatExtraDataController::UpdateValue(float, float value, std::uint16_t) {
  auto* data = static_cast<NiFloatExtraData*>(m_spExtraData.Get());
  if (data == nullptr) return true;
  data->SetValue(value);
  return true;
}

NiEvaluator* NiFloatExtraDataController::CreatePoseEvaluator(std::uint16_t) {
  float value{};
  GetTargetValue(value);
  return new NiConstFloatEvaluator(value);
}

NiInterpolator* NiFloatExtraDataController::CreatePoseInterpolator(std::uint16_t) {
  float value{};
  GetTargetValue(value);
  return new NiFloatInterpolator(value);
}

void NiFloatExtraDataController::SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t) {
  auto* pose = NiDynamicCast<NiFloatInterpolator>(interpolator);
  if (pose == nullptr) return;
  float value{};
  GetTargetValue(value);
  pose->SetPoseValue(value);
}

NiBlendInterpolator* NiFloatExtraDataController::CreateBlendInterpolator(std::uint16_t,
                                                                         bool managerControlled,
                                                                         float weightThreshold,
                                                                         std::uint8_t arraySize) const {
  return new NiBlendFloatInterpolator(managerControlled, weightThreshold, arraySize);
}

bool NiFloatExtraDataController::InterpolatorIsCorrectType(NiInterpolator* interpolator,
                                                           std::uint16_t) const {
  return interpolator != nullptr && interpolator->IsFloatValueSupported();
}

NiObject* NiFloatExtraDataController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiFloatExtraDataController;
  CopyMembers(copy, context);
  return copy;
}

void NiFloatExtraDataController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraDataController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiFloatExtraDataController"));
}
