#include "engine/animation/NiQuaternionInterpolator.h"

#include "engine/animation/NiKeySearch.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiQuaternionInterpolator, NiKeyBasedInterpolator);

NiObject* NiQuaternionInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiQuaternionInterpolator;
}

bool NiQuaternionInterpolator::IsPoseValid() const {
  return m_kQuaternionValue.m_fW != NiQuatTransform::INVALID ||
         m_kQuaternionValue.m_fX != NiQuatTransform::INVALID ||
         m_kQuaternionValue.m_fY != NiQuatTransform::INVALID ||
         m_kQuaternionValue.m_fZ != NiQuatTransform::INVALID;
}

bool NiQuaternionInterpolator::Update(float time, NiObjectNET*, NiQuaternion& value) {
  if (time == m_fLastTime) {
    value = m_kQuaternionValue;
    return IsPoseValid();
  }
  if (m_spQuaternionData != nullptr && m_spQuaternionData->GetNumKeys() > 0) {
    NiKeySearch::InterpolateRotation(time, m_spQuaternionData->GetAnim(), m_spQuaternionData->GetType(),
                                     m_spQuaternionData->GetNumKeys(), m_uiLastIdx,
                                     m_spQuaternionData->GetKeySize(), m_kQuaternionValue);
  }
  if (!IsPoseValid()) return false;
  value = m_kQuaternionValue;
  m_fLastTime = time;
  return true;
}

void NiQuaternionInterpolator::Collapse() {
  if (m_spQuaternionData == nullptr) return;
  const NiKey* keys = m_spQuaternionData->GetAnim();
  const std::uint32_t count = m_spQuaternionData->GetNumKeys();
  const NiKeyType type = m_spQuaternionData->GetType();
  if (count == 0 || keys == nullptr) {
    m_spQuaternionData = nullptr;
    m_kQuaternionValue = NiQuatTransform::INVALID_QUATERNION;
    return;
  }
  if (!KeysAreConstant(KEY_ROT, type, keys, count)) return;
  m_kQuaternionValue = type == INTERP_EULER
                           ? NiKeySearch::InterpolateEuler(0.0f, static_cast<const NiKeyRotEuler*>(keys))
                           : static_cast<const NiKeyRot*>(keys)->m_kValue;
  m_spQuaternionData = nullptr;
}

void NiQuaternionInterpolator::GetActiveTimeRange(float& begin, float& end) const {
  begin = 3.4028235e38f;
  end = NiQuatTransform::INVALID;
  if (m_spQuaternionData != nullptr) {
    WidenRange(m_spQuaternionData->GetAnim(), m_spQuaternionData->GetType(), m_spQuaternionData->GetNumKeys(),
               m_spQuaternionData->GetKeySize(), begin, end);
  }
  if (begin > end) begin = end = 0.0f;
}

void NiQuaternionInterpolator::GuaranteeTimeRange(float start, float end) {
  if (m_spQuaternionData != nullptr) m_spQuaternionData->EnsureKeysAtRange(start, end);
}

NiInterpolator* NiQuaternionInterpolator::GetSequenceInterpolator(float start, float end) {
  auto* copy =
      static_cast<NiQuaternionInterpolator*>(NiKeyBasedInterpolator::GetSequenceInterpolator(start, end));
  if (copy != nullptr && m_spQuaternionData != nullptr) {
    // The range copy comes with one use, which the interpolator takes over.
    NiRotData* range = m_spQuaternionData->CopyRange(start, end);
    copy->SetData(range);
    if (range != nullptr) range->DecRefCount();
  }
  return copy;
}

std::uint32_t NiQuaternionInterpolator::GetKeyCount(std::uint16_t) const {
  return m_spQuaternionData != nullptr ? m_spQuaternionData->GetNumKeys() : 0;
}

NiKeyType NiQuaternionInterpolator::GetKeyType(std::uint16_t) const {
  return m_spQuaternionData != nullptr ? m_spQuaternionData->GetType() : INTERP_NONE;
}

NiKey* NiQuaternionInterpolator::GetKeyArray(std::uint16_t) const {
  return m_spQuaternionData != nullptr ? m_spQuaternionData->GetAnim() : nullptr;
}

std::uint8_t NiQuaternionInterpolator::GetKeyStride(std::uint16_t) const {
  return m_spQuaternionData != nullptr ? m_spQuaternionData->GetKeySize() : 0;
}

bool NiQuaternionInterpolator::GetChannelPosed(std::uint16_t) const {
  return m_spQuaternionData == nullptr && IsPoseValid();
}

NiObject* NiQuaternionInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiQuaternionInterpolator;
  RegisterCopy(context, copy);
  copy->m_kQuaternionValue = m_kQuaternionValue;
  copy->m_spQuaternionData = m_spQuaternionData;
  copy->m_uiLastIdx = m_uiLastIdx;
  return copy;
}

void NiQuaternionInterpolator::LoadBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::LoadBinary(stream);
  m_kQuaternionValue.LoadBinary(stream);
  m_spQuaternionData = stream.ReadAndResolveLinkAs<NiRotData>();
}

bool NiQuaternionInterpolator::RegisterForSave(NiObjectStream& stream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(stream)) return false;
  if (m_spQuaternionData != nullptr) m_spQuaternionData->RegisterForSave(stream);
  return true;
}

void NiQuaternionInterpolator::SaveBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::SaveBinary(stream);
  NiQuaternion stored = m_kQuaternionValue;
  stored.SaveBinary(stream);
  stream.WriteLinkID(m_spQuaternionData);
}

bool NiQuaternionInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiKeyBasedInterpolator::IsEqualTo(other)) return false;
  const auto* interpolator = static_cast<const NiQuaternionInterpolator*>(other);
  if (!(m_kQuaternionValue == interpolator->m_kQuaternionValue)) return false;
  if ((m_spQuaternionData == nullptr) != (interpolator->m_spQuaternionData == nullptr)) return false;
  return m_spQuaternionData == nullptr || m_spQuaternionData->IsEqualTo(interpolator->m_spQuaternionData);
}

void NiQuaternionInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiKeyBasedInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiQuaternionInterpolator"));
  strings->Add(m_kQuaternionValue.GetViewerString("m_kQuaternionValue"));
  strings->Add(NiDebugPointer("m_spQuaternionData", m_spQuaternionData.Get()));
}
