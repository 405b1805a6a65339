#include "engine/animation/NiFloatsExtraDataController.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiConstFloatEvaluator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/main/object/NiFloatsExtraData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiFloatsExtraDataController, NiExtraDataController);

NiObject* NiFloatsExtraDataController::CreateObject(const char**, std::uint32_t) {
  return new NiFloatsExtraDataController;
}

bool NiFloatsExtraDataController::IsDrivenKind(const NiExtraData* data) const {
  return NiDynamicCast<NiFloatsExtraData>(data) != nullptr;
}

const char* NiFloatsExtraDataController::GetCtlrID() {
  if (m_kCtlrID.Exists()) return m_kCtlrID;
  if (!m_kExtraDataName.Exists()) return nullptr;
  const char* name = m_kExtraDataName;
  std::vector<char> buffer(std::strlen(name) + 15);
  std::snprintf(buffer.data(), buffer.size(), "%s[%d]", name, static_cast<int>(m_iFloatsExtraDataIndex));
  m_kCtlrID = NiFixedString(buffer.data());
  return m_kCtlrID;
}

void NiFloatsExtraDataController::LoadBinary(NiObjectStream& stream) {
  NiExtraDataController::LoadBinary(stream);
  stream.ReadValue(m_iFloatsExtraDataIndex);
}

void NiFloatsExtraDataController::SaveBinary(NiObjectStream& stream) {
  NiExtraDataController::SaveBinary(stream);
  stream.WriteValue(m_iFloatsExtraDataIndex);
}

bool NiFloatsExtraDataController::IsEqualTo(const NiObject* other) const {
  return NiExtraDataController::IsEqualTo(other) &&
         static_cast<const NiFloatsExtraDataController*>(other)->m_iFloatsExtraDataIndex ==
             m_iFloatsExtraDataIndex;
}

void NiFloatsExtraDataController::GetTargetValue(float& value) const {
  value = 0.0f;
  const auto* data = static_cast<const NiFloatsExtraData*>(m_spExtraData.Get());
  if (data == nullptr) return;
  value = m_iFloatsExtraDataIndex >= 0 ? data->GetValue(static_cast<std::uint32_t>(m_iFloatsExtraDataIndex))
                                       : 0.0f;
}

void NiFloatsExtraDataController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  float value{};
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  UpdateValue(time, value, 0);
}

bool NiFloatsExtraDataController::UpdateValue(float, float value, std::uint16_t) {
  auto* data = static_cast<NiFloatsExtraData*>(m_spExtraData.Get());
  if (data == nullptr) return true;
  if (m_iFloatsExtraDataIndex >= 0)
    data->SetValue(static_cast<std::uint32_t>(m_iFloatsExtraDataIndex), value);
  return true;
}

NiEvaluator* NiFloatsExtraDataController::CreatePoseEvaluator(std::uint16_t) {
  float value{};
  GetTargetValue(value);
  return new NiConstFloatEvaluator(value);
}

NiInterpolator* NiFloatsExtraDataController::CreatePoseInterpolator(std::uint16_t) {
  float value{};
  GetTargetValue(value);
  return new NiFloatInterpolator(value);
}

void NiFloatsExtraDataController::SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t) {
  auto* pose = NiDynamicCast<NiFloatInterpolator>(interpolator);
  if (pose == nullptr) return;
  float value{};
  GetTargetValue(value);
  pose->SetPoseValue(value);
}

NiBlendInterpolator* NiFloatsExtraDataController::CreateBlendInterpolator(std::uint16_t,
                                                                          bool managerControlled,
                                                                          float weightThreshold,
                                                                          std::uint8_t arraySize) const {
  return new NiBlendFloatInterpolator(managerControlled, weightThreshold, arraySize);
}

bool NiFloatsExtraDataController::InterpolatorIsCorrectType(NiInterpolator* interpolator,
                                                            std::uint16_t) const {
  return interpolator != nullptr && interpolator->IsFloatValueSupported();
}

NiObject* NiFloatsExtraDataController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiFloatsExtraDataController;
  CopyMembers(copy, context);
  copy->m_iFloatsExtraDataIndex = m_iFloatsExtraDataIndex;
  return copy;
}

void NiFloatsExtraDataController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraDataController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiFloatsExtraDataController"));
  strings->Add(NiDebugInt("m_iFloatsExtraDataIndex", m_iFloatsExtraDataIndex));
}
