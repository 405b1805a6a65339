#include "engine/animation/NiFloatInterpolator.h"

#include "engine/animation/NiKeySearch.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiFloatInterpolator, NiKeyBasedInterpolator);

NiObject* NiFloatInterpolator::CreateObject(const char**, std::uint32_t) { return new NiFloatInterpolator; }

bool NiFloatInterpolator::IsPoseValid() const { return m_fFloatValue != NiQuatTransform::INVALID; }

bool NiFloatInterpolator::Update(float time, NiObjectNET*, float& value) {
  if (time == m_fLastTime) {
    value = m_fFloatValue;
    return IsPoseValid();
  }
  if (m_spFloatData != nullptr && m_spFloatData->GetNumKeys() > 0) {
    NiKeySearch::InterpolateCached(time, m_spFloatData->GetAnim(), m_spFloatData->GetType(),
                                   m_spFloatData->GetNumKeys(), m_uiLastIdx, m_spFloatData->GetKeySize(),
                                   m_fFloatValue);
  }
  if (!IsPoseValid()) return false;
  value = m_fFloatValue;
  m_fLastTime = time;
  return true;
}

void NiFloatInterpolator::Collapse() {
  if (m_spFloatData == nullptr) return;
  const NiKey* keys = m_spFloatData->GetAnim();
  const std::uint32_t count = m_spFloatData->GetNumKeys();
  const NiKeyType type = m_spFloatData->GetType();
  if (count == 0 || keys == nullptr) {
    m_spFloatData = nullptr;
    m_fFloatValue = NiQuatTransform::INVALID;
    return;
  }
  if (!KeysAreConstant(KEY_FLOAT, type, keys, count)) return;
  m_fFloatValue = static_cast<const NiKeyFloat*>(keys)->m_fValue;
  m_spFloatData = nullptr;
}

void NiFloatInterpolator::GuaranteeTimeRange(float start, float end) {
  if (m_spFloatData != nullptr) m_spFloatData->EnsureKeysAtRange(start, end);
}

NiInterpolator* NiFloatInterpolator::GetSequenceInterpolator(float start, float end) {
  auto* copy = static_cast<NiFloatInterpolator*>(NiKeyBasedInterpolator::GetSequenceInterpolator(start, end));
  if (copy != nullptr && m_spFloatData != nullptr) {
    // The range copy comes with one use, which the interpolator takes over.
    NiFloatData* range = m_spFloatData->CopyRange(start, end);
    copy->SetData(range);
    if (range != nullptr) range->DecRefCount();
  }
  return copy;
}

std::uint32_t NiFloatInterpolator::GetKeyCount(std::uint16_t) const {
  return m_spFloatData != nullptr ? m_spFloatData->GetNumKeys() : 0;
}

NiKeyType NiFloatInterpolator::GetKeyType(std::uint16_t) const {
  return m_spFloatData != nullptr ? m_spFloatData->GetType() : INTERP_NONE;
}

NiKey* NiFloatInterpolator::GetKeyArray(std::uint16_t) const {
  return m_spFloatData != nullptr ? m_spFloatData->GetAnim() : nullptr;
}

std::uint8_t NiFloatInterpolator::GetKeyStride(std::uint16_t) const {
  return m_spFloatData != nullptr ? m_spFloatData->GetKeySize() : 0;
}

bool NiFloatInterpolator::GetChannelPosed(std::uint16_t) const {
  return m_spFloatData == nullptr && IsPoseValid();
}

NiKey* NiFloatInterpolator::GetFloatKeys(std::uint32_t& count, NiKeyType& type, std::uint8_t& stride) const {
  count = GetKeyCount(0);
  type = GetKeyType(0);
  stride = GetKeyStride(0);
  return GetKeyArray(0);
}

void NiFloatInterpolator::SetKeys(NiKey* keys, std::uint32_t count, NiKeyType type) {
  if (count == 0) {
    if (m_spFloatData != nullptr) m_spFloatData->ReplaceKeys(nullptr, 0, INTERP_NONE);
    return;
  }
  if (m_spFloatData == nullptr) m_spFloatData = new NiFloatData;
  m_spFloatData->ReplaceKeys(keys, count, type);
  m_uiLastIdx = 0;
}

void NiFloatInterpolator::SetPoseValue(float pose) {
  m_spFloatData = nullptr;
  m_fFloatValue = pose;
}

NiObject* NiFloatInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiFloatInterpolator;
  RegisterCopy(context, copy);
  copy->m_fFloatValue = m_fFloatValue;
  copy->m_spFloatData = m_spFloatData;
  copy->m_uiLastIdx = m_uiLastIdx;
  return copy;
}

void NiFloatInterpolator::LoadBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::LoadBinary(stream);
  stream.ReadValue(m_fFloatValue);
  m_spFloatData = stream.ReadAndResolveLinkAs<NiFloatData>();
}

bool NiFloatInterpolator::RegisterForSave(NiObjectStream& stream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(stream)) return false;
  if (m_spFloatData != nullptr) m_spFloatData->RegisterForSave(stream);
  return true;
}

void NiFloatInterpolator::SaveBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::SaveBinary(stream);
  stream.WriteValue(m_fFloatValue);
  stream.WriteLinkID(m_spFloatData);
}

bool NiFloatInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiKeyBasedInterpolator::IsEqualTo(other)) return false;
  const auto* interpolator = static_cast<const NiFloatInterpolator*>(other);
  if (!(m_fFloatValue == interpolator->m_fFloatValue)) return false;
  if ((m_spFloatData == nullptr) != (interpolator->m_spFloatData == nullptr)) return false;
  return m_spFloatData == nullptr || m_spFloatData->IsEqualTo(interpolator->m_spFloatData);
}

void NiFloatInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiKeyBasedInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiFloatInterpolator"));
  strings->Add(NiDebugFloat("m_fFloatValue", m_fFloatValue));
  strings->Add(NiDebugPointer("m_spFloatData", m_spFloatData.Get()));
}
