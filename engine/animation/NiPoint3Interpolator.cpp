#include "engine/animation/NiPoint3Interpolator.h"

#include "engine/animation/NiKeySearch.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiPoint3Interpolator, NiKeyBasedInterpolator);

NiObject* NiPoint3Interpolator::CreateObject(const char**, std::uint32_t) { return new NiPoint3Interpolator; }

bool NiPoint3Interpolator::IsPoseValid() const {
  return m_kPoint3Value.x != NiQuatTransform::INVALID || m_kPoint3Value.y != NiQuatTransform::INVALID ||
         m_kPoint3Value.z != NiQuatTransform::INVALID;
}

bool NiPoint3Interpolator::Update(float time, NiObjectNET*, NiPoint3& value) {
  if (time == m_fLastTime) {
    value = m_kPoint3Value;
    return IsPoseValid();
  }
  if (m_spPoint3Data != nullptr && m_spPoint3Data->GetNumKeys() > 0) {
    NiKeySearch::InterpolateCached(time, m_spPoint3Data->GetAnim(), m_spPoint3Data->GetType(),
                                   m_spPoint3Data->GetNumKeys(), m_uiLastIdx, m_spPoint3Data->GetKeySize(),
                                   m_kPoint3Value);
  }
  if (!IsPoseValid()) return false;
  value = m_kPoint3Value;
  m_fLastTime = time;
  return true;
}

void NiPoint3Interpolator::Collapse() {
  if (m_spPoint3Data == nullptr) return;
  const NiKey* keys = m_spPoint3Data->GetAnim();
  const std::uint32_t count = m_spPoint3Data->GetNumKeys();
  const NiKeyType type = m_spPoint3Data->GetType();
  if (count == 0 || keys == nullptr) {
    m_spPoint3Data = nullptr;
    m_kPoint3Value = NiQuatTransform::INVALID_POINT3;
    return;
  }
  if (!KeysAreConstant(KEY_POS, type, keys, count)) return;
  m_kPoint3Value = static_cast<const NiKeyPos*>(keys)->m_kValue;
  m_spPoint3Data = nullptr;
}

void NiPoint3Interpolator::GuaranteeTimeRange(float start, float end) {
  if (m_spPoint3Data != nullptr) m_spPoint3Data->EnsureKeysAtRange(start, end);
}

NiInterpolator* NiPoint3Interpolator::GetSequenceInterpolator(float start, float end) {
  auto* copy =
      static_cast<NiPoint3Interpolator*>(NiKeyBasedInterpolator::GetSequenceInterpolator(start, end));
  if (copy != nullptr && m_spPoint3Data != nullptr) {
    // The range copy comes with one use, which the interpolator takes over.
    NiPosData* range = m_spPoint3Data->CopyRange(start, end);
    copy->SetData(range);
    if (range != nullptr) range->DecRefCount();
  }
  return copy;
}

std::uint32_t NiPoint3Interpolator::GetKeyCount(std::uint16_t) const {
  return m_spPoint3Data != nullptr ? m_spPoint3Data->GetNumKeys() : 0;
}

NiKeyType NiPoint3Interpolator::GetKeyType(std::uint16_t) const {
  return m_spPoint3Data != nullptr ? m_spPoint3Data->GetType() : INTERP_NONE;
}

NiKey* NiPoint3Interpolator::GetKeyArray(std::uint16_t) const {
  return m_spPoint3Data != nullptr ? m_spPoint3Data->GetAnim() : nullptr;
}

std::uint8_t NiPoint3Interpolator::GetKeyStride(std::uint16_t) const {
  return m_spPoint3Data != nullptr ? m_spPoint3Data->GetKeySize() : 0;
}

bool NiPoint3Interpolator::GetChannelPosed(std::uint16_t) const {
  return m_spPoint3Data == nullptr && IsPoseValid();
}

void NiPoint3Interpolator::SetPoseValue(const NiPoint3& pose) {
  m_spPoint3Data = nullptr;
  m_kPoint3Value = pose;
}

NiObject* NiPoint3Interpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiPoint3Interpolator;
  RegisterCopy(context, copy);
  copy->m_kPoint3Value = m_kPoint3Value;
  copy->m_spPoint3Data = m_spPoint3Data;
  copy->m_uiLastIdx = m_uiLastIdx;
  return copy;
}

void NiPoint3Interpolator::LoadBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::LoadBinary(stream);
  m_kPoint3Value.LoadBinary(stream);
  m_spPoint3Data = stream.ReadAndResolveLinkAs<NiPosData>();
}

bool NiPoint3Interpolator::RegisterForSave(NiObjectStream& stream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(stream)) return false;
  if (m_spPoint3Data != nullptr) m_spPoint3Data->RegisterForSave(stream);
  return true;
}

void NiPoint3Interpolator::SaveBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::SaveBinary(stream);
  m_kPoint3Value.SaveBinary(stream);
  stream.WriteLinkID(m_spPoint3Data);
}

bool NiPoint3Interpolator::IsEqualTo(const NiObject* other) const {
  if (!NiKeyBasedInterpolator::IsEqualTo(other)) return false;
  const auto* interpolator = static_cast<const NiPoint3Interpolator*>(other);
  if (!(m_kPoint3Value == interpolator->m_kPoint3Value)) return false;
  if ((m_spPoint3Data == nullptr) != (interpolator->m_spPoint3Data == nullptr)) return false;
  return m_spPoint3Data == nullptr || m_spPoint3Data->IsEqualTo(interpolator->m_spPoint3Data);
}

void NiPoint3Interpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiKeyBasedInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiPoint3Interpolator"));
  strings->Add(m_kPoint3Value.GetViewerString("m_kPoint3Value"));
  strings->Add(NiDebugPointer("m_spPoint3Data", m_spPoint3Data.Get()));
}
