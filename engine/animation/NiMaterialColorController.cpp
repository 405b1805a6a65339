#include "engine/animation/NiMaterialColorController.h"

#include <algorithm>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/property/NiMaterialProperty.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiMaterialColorController, NiPoint3InterpController);

NiObject* NiMaterialColorController::CreateObject(const char**, std::uint32_t) {
  return new NiMaterialColorController;
}

void NiMaterialColorController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  NiPoint3 value;
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  UpdateValue(time, value, 0);
}

const char* NiMaterialColorController::GetCtlrID() {
  static const char* const kIds[] = {"AMB", "DIFF", "SPEC", "SELF_ILLUM"};
  const std::uint16_t selector = GetType();
  return selector <= SELF_ILLUM ? kIds[selector] : nullptr;
}

bool NiMaterialColorController::UpdateValue(float, NiPoint3& value, std::uint16_t) {
  auto* material = NiDynamicCast<NiMaterialProperty>(m_pkTarget);
  if (material == nullptr) return true;
  const NiColor color(std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f),
                      std::clamp(value.z, 0.0f, 1.0f));
  switch (GetType()) {
    case AMB:
      material->SetAmbientColor(color);
      break;
    case DIFF:
      material->SetDiffuseColor(color);
      break;
    case SPEC:
      material->SetSpecularColor(color);
      break;
    case SELF_ILLUM:
      material->SetEmittance(color);
      break;
    default:
      break;
  }
  return true;
}

bool NiMaterialColorController::InterpTargetIsCorrectType(NiObjectNET* target) const {
  return NiDynamicCast<NiMaterialProperty>(target) != nullptr;
}

void NiMaterialColorController::GetTargetPoint3Value(NiPoint3& value) const {
  value = NiPoint3(0.0f, 0.0f, 0.0f);
  const auto* material = NiDynamicCast<NiMaterialProperty>(m_pkTarget);
  if (material == nullptr) return;
  NiColor color;
  switch (GetType()) {
    case AMB:
      color = material->GetAmbientColor();
      break;
    case DIFF:
      color = material->GetDiffuseColor();
      break;
    case SPEC:
      color = material->GetSpecularColor();
      break;
    case SELF_ILLUM:
      color = material->GetEmittance();
      break;
    default:
      return;
  }
  value = NiPoint3(color.r, color.g, color.b);
}

NiObject* NiMaterialColorController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiMaterialColorController;
  CopyMembers(copy, context);
  copy->m_uiFlags = m_uiFlags;
  return copy;
}

void NiMaterialColorController::LoadBinary(NiObjectStream& stream) {
  NiPoint3InterpController::LoadBinary(stream);
  stream.ReadValue(m_uiFlags);
}

void NiMaterialColorController::SaveBinary(NiObjectStream& stream) {
  NiPoint3InterpController::SaveBinary(stream);
  stream.WriteValue(m_uiFlags);
}

bool NiMaterialColorController::IsEqualTo(const NiObject* other) const {
  return NiPoint3InterpController::IsEqualTo(other) &&
         static_cast<const NiMaterialColorController*>(other)->GetType() == GetType();
}

void NiMaterialColorController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiPoint3InterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiMaterialColorController"));
}
