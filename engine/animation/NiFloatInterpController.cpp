#include "engine/animation/NiFloatInterpController.h"

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiConstFloatEvaluator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiFloatInterpController, NiSingleInterpController);

NiEvaluator* NiFloatInterpController::CreatePoseEvaluator(std::uint16_t) {
  float value{};
  GetTargetFloatValue(value);
  return new NiConstFloatEvaluator(value);
}

NiInterpolator* NiFloatInterpController::CreatePoseInterpolator(std::uint16_t) {
  float value{};
  GetTargetFloatValue(value);
  return new NiFloatInterpolator(value);
}

void NiFloatInterpController::SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t) {
  auto* pose = NiDynamicCast<NiFloatInterpolator>(interpolator);
  if (pose == nullptr) return;
  float value{};
  GetTargetFloatValue(value);
  pose->SetPoseValue(value);
}

NiBlendInterpolator* NiFloatInterpController::CreateBlendInterpolator(std::uint16_t, bool managerControlled,
                                                                      float weightThreshold,
                                                                      std::uint8_t arraySize) const {
  return new NiBlendFloatInterpolator(managerControlled, weightThreshold, arraySize);
}

bool NiFloatInterpController::InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t) const {
  return interpolator != nullptr && interpolator->IsFloatValueSupported();
}

void NiFloatInterpController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiSingleInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiFloatInterpController"));
}
