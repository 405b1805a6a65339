#include "engine/animation/NiBoolInterpController.h"

#include "engine/animation/NiBlendBoolInterpolator.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiConstBoolEvaluator.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBoolInterpController, NiSingleInterpController);

NiEvaluator* NiBoolInterpController::CreatePoseEvaluator(std::uint16_t) {
  bool value{};
  GetTargetBoolValue(value);
  return new NiConstBoolEvaluator(value ? 1.0f : 0.0f);
}

NiInterpolator* NiBoolInterpController::CreatePoseInterpolator(std::uint16_t) {
  bool value{};
  GetTargetBoolValue(value);
  return new NiBoolInterpolator(value);
}

void NiBoolInterpController::SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t) {
  auto* pose = NiDynamicCast<NiBoolInterpolator>(interpolator);
  if (pose == nullptr) return;
  bool value{};
  GetTargetBoolValue(value);
  pose->SetPoseValue(value);
}

NiBlendInterpolator* NiBoolInterpController::CreateBlendInterpolator(std::uint16_t, bool managerControlled,
                                                                     float weightThreshold,
                                                                     std::uint8_t arraySize) const {
  return new NiBlendBoolInterpolator(managerControlled, weightThreshold, arraySize);
}

bool NiBoolInterpController::InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t) const {
  return interpolator != nullptr && interpolator->IsBoolValueSupported();
}

void NiBoolInterpController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiSingleInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBoolInterpController"));
}
