#include "engine/animation/NiFloatsExtraDataPoint3Controller.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/animation/NiBlendPoint3Interpolator.h"
#include "engine/animation/NiConstPoint3Evaluator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/main/object/NiFloatsExtraData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiFloatsExtraDataPoint3Controller, NiExtraDataController);

namespace {
float ElementAt(const NiFloatsExtraData& data, std::int32_t index, int offset) {
  const std::int64_t element = std::int64_t{index} + offset;
  return element >= 0 && element <= 0xFFFFFFFF ? data.GetValue(static_cast<std::uint32_t>(element)) : 0.0f;
}
}  // namespace

NiObject* NiFloatsExtraDataPoint3Controller::CreateObject(const char**, std::uint32_t) {
  return new NiFloatsExtraDataPoint3Controller;
}

bool NiFloatsExtraDataPoint3Controller::IsDrivenKind(const NiExtraData* data) const {
  return NiDynamicCast<NiFloatsExtraData>(data) != nullptr;
}

const char* NiFloatsExtraDataPoint3Controller::GetCtlrID() {
  if (m_kCtlrID.Exists()) return m_kCtlrID;
  if (!m_kExtraDataName.Exists()) return nullptr;
  const char* name = m_kExtraDataName;
  std::vector<char> buffer(std::strlen(name) + 15);
  std::snprintf(buffer.data(), buffer.size(), "%s[%d]", name, static_cast<int>(m_iFloatsExtraDataIndex));
  m_kCtlrID = NiFixedString(buffer.data());
  return m_kCtlrID;
}

void NiFloatsExtraDataPoint3Controller::LoadBinary(NiObjectStream& stream) {
  NiExtraDataController::LoadBinary(stream);
  stream.ReadValue(m_iFloatsExtraDataIndex);
}

void NiFloatsExtraDataPoint3Controller::SaveBinary(NiObjectStream& stream) {
  NiExtraDataController::SaveBinary(stream);
  stream.WriteValue(m_iFloatsExtraDataIndex);
}

bool NiFloatsExtraDataPoint3Controller::IsEqualTo(const NiObject* other) const {
  return NiExtraDataController::IsEqualTo(other) &&
         static_cast<const NiFloatsExtraDataPoint3Controller*>(other)->m_iFloatsExtraDataIndex ==
             m_iFloatsExtraDataIndex;
}

void NiFloatsExtraDataPoint3Controller::GetTargetValue(NiPoint3& value) const {
  value = NiPoint3(0.0f, 0.0f, 0.0f);
  const auto* data = static_cast<const NiFloatsExtraData*>(m_spExtraData.Get());
  if (data == nullptr) return;
  for (int k = 0; k < 3; ++k) value[k] = ElementAt(*data, m_iFloatsExtraDataIndex, k);
}

void NiFloatsExtraDataPoint3Controller::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  NiPoint3 value{};
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  UpdateValue(time, value, 0);
}

bool NiFloatsExtraDataPoint3Controller::UpdateValue(float, NiPoint3& value, std::uint16_t) {
  auto* data = static_cast<NiFloatsExtraData*>(m_spExtraData.Get());
  if (data == nullptr) return true;
  for (int k = 0; k < 3; ++k) {
    const std::int64_t element = std::int64_t{m_iFloatsExtraDataIndex} + k;
    if (element >= 0 && element <= 0xFFFFFFFF) data->SetValue(static_cast<std::uint32_t>(element), value[k]);
  }
  return true;
}

NiEvaluator* NiFloatsExtraDataPoint3Controller::CreatePoseEvaluator(std::uint16_t) {
  NiPoint3 value{};
  GetTargetValue(value);
  return new NiConstPoint3Evaluator(value);
}

NiInterpolator* NiFloatsExtraDataPoint3Controller::CreatePoseInterpolator(std::uint16_t) {
  NiPoint3 value{};
  GetTargetValue(value);
  return new NiPoint3Interpolator(value);
}

void NiFloatsExtraDataPoint3Controller::SynchronizePoseInterpolator(NiInterpolator* interpolator,
                                                                    std::uint16_t) {
  auto* pose = NiDynamicCast<NiPoint3Interpolator>(interpolator);
  if (pose == nullptr) return;
  NiPoint3 value{};
  GetTargetValue(value);
  pose->SetPoseValue(value);
}

NiBlendInterpolator* NiFloatsExtraDataPoint3Controller::CreateBlendInterpolator(
    std::uint16_t, bool managerControlled, float weightThreshold, std::uint8_t arraySize) const {
  return new NiBlendPoint3Interpolator(managerControlled, weightThreshold, arraySize);
}

bool NiFloatsExtraDataPoint3Controller::InterpolatorIsCorrectType(NiInterpolator* interpolator,
                                                                  std::uint16_t) const {
  return interpolator != nullptr && interpolator->IsPoint3ValueSupported();
}

NiObject* NiFloatsExtraDataPoint3Controller::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiFloatsExtraDataPoint3Controller;
  CopyMembers(copy, context);
  copy->m_iFloatsExtraDataIndex = m_iFloatsExtraDataIndex;
  return copy;
}

void NiFloatsExtraDataPoint3Controller::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraDataController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiFloatsExtraDataPoint3Controller"));
  strings->Add(NiDebugInt("m_iFloatsExtraDataIndex", m_iFloatsExtraDataIndex));
}
