#include "engine/animation/NiColorInterpolator.h"

#include "engine/animation/NiKeySearch.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiColorInterpolator, NiKeyBasedInterpolator);

NiObject* NiColorInterpolator::CreateObject(const char**, std::uint32_t) { return new NiColorInterpolator; }

bool NiColorInterpolator::IsPoseValid() const {
  return m_kColorValue.r != NiQuatTransform::INVALID || m_kColorValue.g != NiQuatTransform::INVALID ||
         m_kColorValue.b != NiQuatTransform::INVALID || m_kColorValue.a != NiQuatTransform::INVALID;
}

bool NiColorInterpolator::Update(float time, NiObjectNET*, NiColorA& value) {
  if (time == m_fLastTime) {
    value = m_kColorValue;
    return IsPoseValid();
  }
  if (m_spColorData != nullptr && m_spColorData->GetNumKeys() > 0) {
    NiKeySearch::InterpolateCached(time, m_spColorData->GetAnim(), m_spColorData->GetType(),
                                   m_spColorData->GetNumKeys(), m_uiLastIdx, m_spColorData->GetKeySize(),
                                   m_kColorValue);
  }
  if (!IsPoseValid()) return false;
  value = m_kColorValue;
  m_fLastTime = time;
  return true;
}

void NiColorInterpolator::Collapse() {
  if (m_spColorData == nullptr) return;
  const NiKey* keys = m_spColorData->GetAnim();
  const std::uint32_t count = m_spColorData->GetNumKeys();
  const NiKeyType type = m_spColorData->GetType();
  if (count == 0 || keys == nullptr) {
    m_spColorData = nullptr;
    m_kColorValue = NiQuatTransform::INVALID_COLORA;
    return;
  }
  if (!KeysAreConstant(KEY_COLOR, type, keys, count)) return;
  m_kColorValue = static_cast<const NiKeyColor*>(keys)->m_kValue;
  m_spColorData = nullptr;
}

void NiColorInterpolator::GuaranteeTimeRange(float start, float end) {
  if (m_spColorData != nullptr) m_spColorData->EnsureKeysAtRange(start, end);
}

NiInterpolator* NiColorInterpolator::GetSequenceInterpolator(float start, float end) {
  auto* copy = static_cast<NiColorInterpolator*>(NiKeyBasedInterpolator::GetSequenceInterpolator(start, end));
  if (copy != nullptr && m_spColorData != nullptr) {
    // The range copy comes with one use, which the interpolator takes over.
    NiColorData* range = m_spColorData->CopyRange(start, end);
    copy->SetData(range);
    if (range != nullptr) range->DecRefCount();
  }
  return copy;
}

std::uint32_t NiColorInterpolator::GetKeyCount(std::uint16_t) const {
  return m_spColorData != nullptr ? m_spColorData->GetNumKeys() : 0;
}

NiKeyType NiColorInterpolator::GetKeyType(std::uint16_t) const {
  return m_spColorData != nullptr ? m_spColorData->GetType() : INTERP_NONE;
}

NiKey* NiColorInterpolator::GetKeyArray(std::uint16_t) const {
  return m_spColorData != nullptr ? m_spColorData->GetAnim() : nullptr;
}

std::uint8_t NiColorInterpolator::GetKeyStride(std::uint16_t) const {
  return m_spColorData != nullptr ? m_spColorData->GetKeySize() : 0;
}

bool NiColorInterpolator::GetChannelPosed(std::uint16_t) const {
  return m_spColorData == nullptr && IsPoseValid();
}

void NiColorInterpolator::SetPoseValue(const NiColorA& pose) {
  m_spColorData = nullptr;
  m_kColorValue = pose;
}

NiObject* NiColorInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiColorInterpolator;
  RegisterCopy(context, copy);
  copy->m_kColorValue = m_kColorValue;
  copy->m_spColorData = m_spColorData;
  copy->m_uiLastIdx = m_uiLastIdx;
  return copy;
}

void NiColorInterpolator::LoadBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::LoadBinary(stream);
  m_kColorValue.LoadBinary(stream);
  m_spColorData = stream.ReadAndResolveLinkAs<NiColorData>();
}

bool NiColorInterpolator::RegisterForSave(NiObjectStream& stream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(stream)) return false;
  if (m_spColorData != nullptr) m_spColorData->RegisterForSave(stream);
  return true;
}

void NiColorInterpolator::SaveBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::SaveBinary(stream);
  m_kColorValue.SaveBinary(stream);
  stream.WriteLinkID(m_spColorData);
}

bool NiColorInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiKeyBasedInterpolator::IsEqualTo(other)) return false;
  const auto* interpolator = static_cast<const NiColorInterpolator*>(other);
  if (!(m_kColorValue == interpolator->m_kColorValue)) return false;
  if ((m_spColorData == nullptr) != (interpolator->m_spColorData == nullptr)) return false;
  return m_spColorData == nullptr || m_spColorData->IsEqualTo(interpolator->m_spColorData);
}

void NiColorInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiKeyBasedInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiColorInterpolator"));
  strings->Add(m_kColorValue.GetViewerString("m_kColorValue"));
  strings->Add(NiDebugPointer("m_spColorData", m_spColorData.Get()));
}
