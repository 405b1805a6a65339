#include "engine/animation/NiLightColorController.h"

#include <algorithm>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiLight.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiLightColorController, NiPoint3InterpController);

NiObject* NiLightColorController::CreateObject(const char**, std::uint32_t) {
  return new NiLightColorController;
}

void NiLightColorController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  NiPoint3 value;
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  UpdateValue(time, value, 0);
}

bool NiLightColorController::UpdateValue(float, NiPoint3& value, std::uint16_t) {
  auto* light = NiDynamicCast<NiLight>(m_pkTarget);
  if (light == nullptr) return true;
  const NiColor color(std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f),
                      std::clamp(value.z, 0.0f, 1.0f));
  const NiColor black(0.0f, 0.0f, 0.0f);
  if (GetAmbient()) {
    light->SetAmbientColor(color);
    light->SetDiffuseColor(black);
    light->SetSpecularColor(black);
  } else {
    light->SetAmbientColor(black);
    light->SetDiffuseColor(color);
    light->SetSpecularColor(color);
  }
  return true;
}

bool NiLightColorController::InterpTargetIsCorrectType(NiObjectNET* target) const {
  return NiDynamicCast<NiLight>(target) != nullptr;
}

void NiLightColorController::GetTargetPoint3Value(NiPoint3& value) const {
  value = NiPoint3(0.0f, 0.0f, 0.0f);
  const auto* light = NiDynamicCast<NiLight>(m_pkTarget);
  if (light == nullptr) return;
  const NiColor& color = GetAmbient() ? light->GetAmbientColor() : light->GetDiffuseColor();
  value = NiPoint3(color.r, color.g, color.b);
}

NiObject* NiLightColorController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiLightColorController;
  CopyMembers(copy, context);
  copy->m_uiFlags = m_uiFlags;
  return copy;
}

void NiLightColorController::LoadBinary(NiObjectStream& stream) {
  NiPoint3InterpController::LoadBinary(stream);
  stream.ReadValue(m_uiFlags);
}

void NiLightColorController::SaveBinary(NiObjectStream& stream) {
  NiPoint3InterpController::SaveBinary(stream);
  stream.WriteValue(m_uiFlags);
}

bool NiLightColorController::IsEqualTo(const NiObject* other) const {
  return NiPoint3InterpController::IsEqualTo(other) &&
         static_cast<const NiLightColorController*>(other)->m_uiFlags == m_uiFlags;
}

void NiLightColorController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiPoint3InterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiLightColorController"));
}
