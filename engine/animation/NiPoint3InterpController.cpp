#include "engine/animation/NiPoint3InterpController.h"

#include "engine/animation/NiBlendPoint3Interpolator.h"
#include "engine/animation/NiConstPoint3Evaluator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiPoint3InterpController, NiSingleInterpController);

NiEvaluator* NiPoint3InterpController::CreatePoseEvaluator(std::uint16_t) {
  NiPoint3 value{};
  GetTargetPoint3Value(value);
  return new NiConstPoint3Evaluator(value);
}

NiInterpolator* NiPoint3InterpController::CreatePoseInterpolator(std::uint16_t) {
  NiPoint3 value{};
  GetTargetPoint3Value(value);
  return new NiPoint3Interpolator(value);
}

void NiPoint3InterpController::SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t) {
  auto* pose = NiDynamicCast<NiPoint3Interpolator>(interpolator);
  if (pose == nullptr) return;
  NiPoint3 value{};
  GetTargetPoint3Value(value);
  pose->SetPoseValue(value);
}

NiBlendInterpolator* NiPoint3InterpController::CreateBlendInterpolator(std::uint16_t, bool managerControlled,
                                                                       float weightThreshold,
                                                                       std::uint8_t arraySize) const {
  return new NiBlendPoint3Interpolator(managerControlled, weightThreshold, arraySize);
}

bool NiPoint3InterpController::InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t) const {
  return interpolator != nullptr && interpolator->IsPoint3ValueSupported();
}

void NiPoint3InterpController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiSingleInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiPoint3InterpController"));
}
