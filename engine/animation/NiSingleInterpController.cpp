#include "engine/animation/NiSingleInterpController.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiSingleInterpController, NiInterpController);

void NiSingleInterpController::ResetTimeExtrema() {
  if (GetManagerControlled()) return;
  NiInterpController::ResetTimeExtrema();
  if (m_spInterpolator != nullptr) m_spInterpolator->GetActiveTimeRange(m_fLoKeyTime, m_fHiKeyTime);
}

void NiSingleInterpController::GuaranteeTimeRange(float start, float end) {
  if (m_spInterpolator != nullptr) m_spInterpolator->GuaranteeTimeRange(start, end);
}

bool NiSingleInterpController::ShouldRunUpdate(float time) {
  if (GetManagerControlled()) return false;
  if (ShouldSkipUpdate(time) && (m_spInterpolator == nullptr || !m_spInterpolator->AlwaysUpdate()))
    return false;
  return m_spInterpolator != nullptr;
}

void NiSingleInterpController::CopyMembers(NiSingleInterpController* copy, NiCloneContext& context) {
  NiInterpController::CopyMembers(copy, context);
  if (m_spInterpolator != nullptr)
    copy->m_spInterpolator = static_cast<NiInterpolator*>(m_spInterpolator->FindOrCreateCopy(context));
}

void NiSingleInterpController::FixUpCopy(NiCloneContext& context) {
  NiInterpController::FixUpCopy(context);
  if (m_spInterpolator != nullptr) m_spInterpolator->FixUpCopy(context);
}

void NiSingleInterpController::LoadBinary(NiObjectStream& stream) {
  NiInterpController::LoadBinary(stream);
  m_spInterpolator = stream.ReadAndResolveLinkAs<NiInterpolator>();
}

bool NiSingleInterpController::RegisterForSave(NiObjectStream& stream) {
  if (!NiInterpController::RegisterForSave(stream)) return false;
  if (m_spInterpolator != nullptr) m_spInterpolator->RegisterForSave(stream);
  return true;
}

void NiSingleInterpController::SaveBinary(NiObjectStream& stream) {
  NiInterpController::SaveBinary(stream);
  stream.WriteLinkID(m_spInterpolator);
}

bool NiSingleInterpController::IsEqualTo(const NiObject* other) const {
  if (!NiInterpController::IsEqualTo(other)) return false;
  const auto* controller = static_cast<const NiSingleInterpController*>(other);
  if ((m_spInterpolator == nullptr) != (controller->m_spInterpolator == nullptr)) return false;
  return m_spInterpolator == nullptr || m_spInterpolator->IsEqualTo(controller->m_spInterpolator);
}

void NiSingleInterpController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiSingleInterpController"));
  if (m_spInterpolator != nullptr) m_spInterpolator->AddDebugStrings(strings);
}
