#include "engine/animation/NiColorExtraDataController.h"

#include <cstdio>

#include "engine/animation/NiBlendColorInterpolator.h"
#include "engine/animation/NiColorInterpolator.h"
#include "engine/animation/NiConstColorEvaluator.h"
#include "engine/main/object/NiColorExtraData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiColorExtraDataController, NiExtraDataController);

NiObject* NiColorExtraDataController::CreateObject(const char**, std::uint32_t) {
  return new NiColorExtraDataController;
}

bool NiColorExtraDataController::IsDrivenKind(const NiExtraData* data) const {
  return NiDynamicCast<NiColorExtraData>(data) != nullptr;
}

void NiColorExtraDataController::GetTargetValue(NiColorA& value) const {
  value = NiColorA(0.0f, 0.0f, 0.0f, 0.0f);
  const auto* data = static_cast<const NiColorExtraData*>(m_spExtraData.Get());
  if (data == nullptr) return;
  value = NiColorA(data->GetRed(), data->GetGreen(), data->GetBlue(), data->GetAlpha());
}

void NiColorExtraDataController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  NiColorA value{};
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  UpdateValue(time, value, 0);
}

bool NiColorExtraDataController::UpdateValue(float, NiColorA& value, std::uint16_t) {
  auto* data = static_cast<NiColorExtraData*>(m_spExtraData.Get());
  if (data == nullptr) return true;
  data->SetValue(value.r, value.g, value.b, value.a);
  return true;
}

NiEvaluator* NiColorExtraDataController::CreatePoseEvaluator(std::uint16_t) {
  NiColorA value{};
  GetTargetValue(value);
  return new NiConstColorEvaluator(value);
}

NiInterpolator* NiColorExtraDataController::CreatePoseInterpolator(std::uint16_t) {
  NiColorA value{};
  GetTargetValue(value);
  return new NiColorInterpolator(value);
}

void NiColorExtraDataController::SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t) {
  auto* pose = NiDynamicCast<NiColorInterpolator>(interpolator);
  if (pose == nullptr) return;
  NiColorA value{};
  GetTargetValue(value);
  pose->SetPoseValue(value);
}

NiBlendInterpolator* NiColorExtraDataController::CreateBlendInterpolator(std::uint16_t,
                                                                         bool managerControlled,
                                                                         float weightThreshold,
                                                                         std::uint8_t arraySize) const {
  return new NiBlendColorInterpolator(managerControlled, weightThreshold, arraySize);
}

bool NiColorExtraDataController::InterpolatorIsCorrectType(NiInterpolator* interpolator,
                                                           std::uint16_t) const {
  return interpolator != nullptr && interpolator->IsColorValueSupported();
}

NiObject* NiColorExtraDataController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiColorExtraDataController;
  CopyMembers(copy, context);
  return copy;
}

void NiColorExtraDataController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraDataController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiColorExtraDataController"));
}
