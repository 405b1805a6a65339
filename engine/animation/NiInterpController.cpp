#include "engine/animation/NiInterpController.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiInterpController, NiTimeController);

void NiInterpController::ResetTimeExtrema() {
  if (GetManagerControlled()) return;
  m_fLoKeyTime = 0.0f;
  m_fHiKeyTime = 0.0f;
}

bool NiInterpController::UpdateValue(float, NiQuaternion&, std::uint16_t) { return false; }
bool NiInterpController::UpdateValue(float, NiPoint3&, std::uint16_t) { return false; }
bool NiInterpController::UpdateValue(float, NiColorA&, std::uint16_t) { return false; }
bool NiInterpController::UpdateValue(float, float, std::uint16_t) { return false; }
bool NiInterpController::UpdateValue(float, bool, std::uint16_t) { return false; }
bool NiInterpController::UpdateValue(float, NiControllerSequence*, NiEvaluator*, NiEvaluatorSPData*,
                                     std::uint16_t) {
  return false;
}

void NiInterpController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiTimeController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiInterpController"));
  strings->Add(NiDebugBool("IsManagerControlled", GetManagerControlled()));
}
