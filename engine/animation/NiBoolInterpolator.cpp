#include "engine/animation/NiBoolInterpolator.h"

#include "engine/animation/NiKeySearch.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBoolInterpolator, NiKeyBasedInterpolator);

NiObject* NiBoolInterpolator::CreateObject(const char**, std::uint32_t) { return new NiBoolInterpolator; }

bool NiBoolInterpolator::Update(float time, NiObjectNET*, bool& value) {
  if (time == m_fLastTime) {
    value = m_bBoolValue == 1;
    return m_bBoolValue != INVALID_BOOL;
  }
  if (m_spBoolData != nullptr && m_spBoolData->GetNumKeys() > 0) EvaluateKeys(time);
  if (m_bBoolValue == INVALID_BOOL) {
    value = false;
    return false;
  }
  value = m_bBoolValue == 1;
  m_fLastTime = time;
  return true;
}

void NiBoolInterpolator::EvaluateKeys(float time) {
  std::uint8_t raw = 0;
  NiKeySearch::InterpolateCached(time, m_spBoolData->GetAnim(), m_spBoolData->GetType(),
                                 m_spBoolData->GetNumKeys(), m_uiLastIdx, m_spBoolData->GetKeySize(), raw);
  m_bBoolValue = raw != 0 ? 1 : 0;
}

void NiBoolInterpolator::Collapse() {
  if (m_spBoolData == nullptr) return;
  const NiKey* keys = m_spBoolData->GetAnim();
  const std::uint32_t count = m_spBoolData->GetNumKeys();
  if (count == 0 || keys == nullptr) {
    m_spBoolData = nullptr;
    m_bBoolValue = INVALID_BOOL;
    return;
  }
  if (!KeysAreConstant(KEY_BOOL, m_spBoolData->GetType(), keys, count)) return;
  m_bBoolValue = static_cast<const NiKeyBool*>(keys)->m_ucValue != 0 ? 1 : 0;
  m_spBoolData = nullptr;
}

void NiBoolInterpolator::GuaranteeTimeRange(float start, float end) {
  if (m_spBoolData != nullptr) m_spBoolData->EnsureKeysAtRange(start, end);
}

NiInterpolator* NiBoolInterpolator::GetSequenceInterpolator(float start, float end) {
  auto* copy = static_cast<NiBoolInterpolator*>(NiKeyBasedInterpolator::GetSequenceInterpolator(start, end));
  if (copy != nullptr && m_spBoolData != nullptr) {
    // The range copy comes with one use, which the interpolator takes over.
    NiBoolData* range = m_spBoolData->CopyRange(start, end);
    copy->SetBoolData(range);
    if (range != nullptr) range->DecRefCount();
  }
  return copy;
}

std::uint32_t NiBoolInterpolator::GetKeyCount(std::uint16_t) const {
  return m_spBoolData != nullptr ? m_spBoolData->GetNumKeys() : 0;
}

NiKeyType NiBoolInterpolator::GetKeyType(std::uint16_t) const {
  return m_spBoolData != nullptr ? m_spBoolData->GetType() : INTERP_NONE;
}

NiKey* NiBoolInterpolator::GetKeyArray(std::uint16_t) const {
  return m_spBoolData != nullptr ? m_spBoolData->GetAnim() : nullptr;
}

std::uint8_t NiBoolInterpolator::GetKeyStride(std::uint16_t) const {
  return m_spBoolData != nullptr ? m_spBoolData->GetKeySize() : 0;
}

bool NiBoolInterpolator::GetChannelPosed(std::uint16_t) const {
  return m_spBoolData == nullptr && m_bBoolValue != INVALID_BOOL;
}

void NiBoolInterpolator::SetPoseValue(bool pose) {
  m_spBoolData = nullptr;
  m_bBoolValue = pose ? 1 : 0;
}

void NiBoolInterpolator::CopyMembers(NiBoolInterpolator* copy, NiCloneContext& context) {
  RegisterCopy(context, copy);
  copy->m_bBoolValue = m_bBoolValue;
  copy->m_spBoolData = m_spBoolData;
  copy->m_uiLastIdx = m_uiLastIdx;
}

NiObject* NiBoolInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBoolInterpolator;
  CopyMembers(copy, context);
  return copy;
}

void NiBoolInterpolator::LoadBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::LoadBinary(stream);
  stream.ReadValue(m_bBoolValue);
  m_spBoolData = stream.ReadAndResolveLinkAs<NiBoolData>();
}

bool NiBoolInterpolator::RegisterForSave(NiObjectStream& stream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(stream)) return false;
  if (m_spBoolData != nullptr) m_spBoolData->RegisterForSave(stream);
  return true;
}

void NiBoolInterpolator::SaveBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::SaveBinary(stream);
  stream.WriteValue(m_bBoolValue);
  stream.WriteLinkID(m_spBoolData);
}

bool NiBoolInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiKeyBasedInterpolator::IsEqualTo(other)) return false;
  const auto* interpolator = static_cast<const NiBoolInterpolator*>(other);
  if (m_bBoolValue != interpolator->m_bBoolValue) return false;
  if ((m_spBoolData == nullptr) != (interpolator->m_spBoolData == nullptr)) return false;
  return m_spBoolData == nullptr || m_spBoolData->IsEqualTo(interpolator->m_spBoolData);
}

void NiBoolInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiKeyBasedInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBoolInterpolator"));
  strings->Add(NiDebugUInt("m_bBoolValue", m_bBoolValue));
  strings->Add(NiDebugPointer("m_spBoolData", m_spBoolData.Get()));
}
