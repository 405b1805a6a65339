#include "engine/animation/NiExtraDataController.h"

#include "engine/main/object/NiObjectNET.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiExtraDataController, NiSingleInterpController);

void NiExtraDataController::LookUpExtraData() {
  m_spExtraData = nullptr;
  if (m_pkTarget == nullptr || !m_kExtraDataName.Exists()) return;
  NiExtraData* data = m_pkTarget->GetExtraData(m_kExtraDataName);
  if (data != nullptr && IsDrivenKind(data)) m_spExtraData = data;
}

void NiExtraDataController::SetTarget(NiObjectNET* target) {
  m_spExtraData = nullptr;
  NiSingleInterpController::SetTarget(target);
  LookUpExtraData();
}

bool NiExtraDataController::InterpTargetIsCorrectType(NiObjectNET* target) const {
  if (target == nullptr || !m_kExtraDataName.Exists()) return false;
  for (std::uint32_t i = 0; i < target->GetExtraDataSize(); ++i) {
    const NiExtraData* data = target->GetExtraDataAt(static_cast<std::uint16_t>(i));
    if (data != nullptr && data->GetName() == m_kExtraDataName) return true;
  }
  return false;
}

void NiExtraDataController::CopyMembers(NiExtraDataController* copy, NiCloneContext& context) {
  NiSingleInterpController::CopyMembers(copy, context);
  copy->m_kExtraDataName = m_kExtraDataName;
}

void NiExtraDataController::FixUpCopy(NiCloneContext& context) {
  NiSingleInterpController::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found) || found == this) return;
  auto* copy = static_cast<NiExtraDataController*>(found);
  if (copy->m_pkTarget == nullptr || m_spExtraData == nullptr) return;
  NiObject* data = nullptr;
  if (context.m_kCopies.GetAt(m_spExtraData, data) && data != nullptr) {
    auto* extra = NiDynamicCast<NiExtraData>(data);
    copy->m_spExtraData = extra != nullptr && copy->IsDrivenKind(extra) ? extra : nullptr;
  } else {
    copy->LookUpExtraData();
  }
}

void NiExtraDataController::LoadBinary(NiObjectStream& stream) {
  NiSingleInterpController::LoadBinary(stream);
  stream.LoadFixedString(m_kExtraDataName);
}

void NiExtraDataController::AfterLinks(NiObjectStream& stream) {
  NiSingleInterpController::AfterLinks(stream);
  LookUpExtraData();
}

bool NiExtraDataController::RegisterForSave(NiObjectStream& stream) {
  if (!NiSingleInterpController::RegisterForSave(stream)) return false;
  stream.RegisterString(m_kExtraDataName);
  return true;
}

void NiExtraDataController::SaveBinary(NiObjectStream& stream) {
  NiSingleInterpController::SaveBinary(stream);
  stream.WriteString(m_kExtraDataName);
}

bool NiExtraDataController::IsEqualTo(const NiObject* other) const {
  if (!NiSingleInterpController::IsEqualTo(other)) return false;
  const auto* controller = static_cast<const NiExtraDataController*>(other);
  if ((m_spExtraData == nullptr) != (controller->m_spExtraData == nullptr)) return false;
  if (m_spExtraData != nullptr && !m_spExtraData->IsEqualTo(controller->m_spExtraData)) return false;
  return m_kExtraDataName == controller->m_kExtraDataName;
}

void NiExtraDataController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiSingleInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiExtraDataController"));
  strings->Add(NiDebugText("Extra Data Name",
                           m_kExtraDataName.Exists() ? static_cast<const char*>(m_kExtraDataName) : "NULL"));
}
