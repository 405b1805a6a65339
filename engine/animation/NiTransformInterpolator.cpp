#include "engine/animation/NiTransformInterpolator.h"

#include "engine/animation/NiKeySearch.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiTransformInterpolator, NiKeyBasedInterpolator);

NiObject* NiTransformInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiTransformInterpolator;
}

bool NiTransformInterpolator::Update(float time, NiObjectNET*, NiQuatTransform& value) {
  if (time == m_fLastTime) {
    value = m_kTransformValue;
    return !m_kTransformValue.IsTransformInvalid();
  }
  if (const NiTransformData* data = m_spData) {
    if (const std::uint32_t count = data->GetNumPosKeys()) {
      NiKeySearch::InterpolateCached(time, data->GetPosAnim(), data->GetPosType(), count, m_uiLastTransIdx,
                                     data->GetPosKeySize(), m_kTransformValue.m_kTranslate);
    }
    if (const std::uint32_t count = data->GetNumRotKeys()) {
      NiKeySearch::InterpolateRotation(time, data->GetRotAnim(), data->GetRotType(), count, m_uiLastRotIdx,
                                       data->GetRotKeySize(), m_kTransformValue.m_kRotate);
    }
    if (const std::uint32_t count = data->GetNumScaleKeys()) {
      NiKeySearch::InterpolateCached(time, data->GetScaleAnim(), data->GetScaleType(), count,
                                     m_uiLastScaleIdx, data->GetScaleKeySize(), m_kTransformValue.m_fScale);
    }
  }
  value = m_kTransformValue;
  if (m_kTransformValue.IsTransformInvalid()) return false;
  m_fLastTime = time;
  return true;
}

void NiTransformInterpolator::Collapse() { CollapseChannels(m_spData, m_kTransformValue); }

void NiTransformInterpolator::CollapseChannels(NiTransformDataPtr& dataRef, NiQuatTransform& value) {
  NiTransformData* data = dataRef;
  if (data == nullptr) return;
  NiQuatTransform pose;
  if (data->GetNumPosKeys() == 0) {
    data->ReplacePositionKeys(nullptr, 0, INTERP_NONE);
    if (value.IsTranslateValid()) pose.m_kTranslate = value.m_kTranslate;
  } else if (KeysAreConstant(KEY_POS, data->GetPosType(), data->GetPosAnim(), data->GetNumPosKeys())) {
    pose.m_kTranslate = static_cast<const NiKeyPos*>(data->GetPosAnim())->m_kValue;
    data->ReplacePositionKeys(nullptr, 0, INTERP_NONE);
  } else if (value.IsTranslateValid()) {
    pose.m_kTranslate = value.m_kTranslate;
  }
  if (data->GetNumRotKeys() == 0) {
    data->ReplaceRotationKeys(nullptr, 0, INTERP_NONE);
    if (value.IsRotateValid()) pose.m_kRotate = value.m_kRotate;
  } else if (KeysAreConstant(KEY_ROT, data->GetRotType(), data->GetRotAnim(), data->GetNumRotKeys())) {
    if (data->GetRotType() == INTERP_EULER)
      pose.m_kRotate =
          NiKeySearch::InterpolateEuler(0.0f, static_cast<const NiKeyRotEuler*>(data->GetRotAnim()));
    else
      pose.m_kRotate = static_cast<const NiKeyRot*>(data->GetRotAnim())->m_kValue;
    data->ReplaceRotationKeys(nullptr, 0, INTERP_NONE);
  } else if (value.IsRotateValid()) {
    pose.m_kRotate = value.m_kRotate;
  }
  if (data->GetNumScaleKeys() == 0) {
    data->ReplaceScaleKeys(nullptr, 0, INTERP_NONE);
    if (value.IsScaleValid()) pose.m_fScale = value.m_fScale;
  } else if (KeysAreConstant(KEY_FLOAT, data->GetScaleType(), data->GetScaleAnim(),
                             data->GetNumScaleKeys())) {
    pose.m_fScale = static_cast<const NiKeyFloat*>(data->GetScaleAnim())->m_fValue;
    data->ReplaceScaleKeys(nullptr, 0, INTERP_NONE);
  } else if (value.IsScaleValid()) {
    pose.m_fScale = value.m_fScale;
  }
  if (data->GetNumPosKeys() == 0 && data->GetNumRotKeys() == 0 && data->GetNumScaleKeys() == 0)
    dataRef = nullptr;
  value = pose;
}

void NiTransformInterpolator::GetActiveTimeRange(float& begin, float& end) const {
  DataTimeRange(m_spData, begin, end);
}

void NiTransformInterpolator::DataTimeRange(const NiTransformData* data, float& begin, float& end) {
  begin = 3.4028235e38f;
  end = NiQuatTransform::INVALID;
  if (data != nullptr) {
    WidenRange(data->GetPosAnim(), data->GetPosType(), data->GetNumPosKeys(), data->GetPosKeySize(), begin,
               end);
    WidenRange(data->GetRotAnim(), data->GetRotType(), data->GetNumRotKeys(), data->GetRotKeySize(), begin,
               end);
    WidenRange(data->GetScaleAnim(), data->GetScaleType(), data->GetNumScaleKeys(), data->GetScaleKeySize(),
               begin, end);
  }
  if (begin > end) begin = end = 0.0f;
}

void NiTransformInterpolator::GuaranteeTimeRange(float start, float end) {
  if (m_spData != nullptr) m_spData->EnsureKeysAtRange(start, end);
}

NiInterpolator* NiTransformInterpolator::GetSequenceInterpolator(float start, float end) {
  auto* copy =
      static_cast<NiTransformInterpolator*>(NiKeyBasedInterpolator::GetSequenceInterpolator(start, end));
  if (copy != nullptr && m_spData != nullptr) {
    // The range copy comes with one use, which the interpolator takes over.
    NiTransformData* range = m_spData->CopyRange(start, end);
    copy->SetTransformData(range);
    if (range != nullptr) range->DecRefCount();
  }
  return copy;
}

std::uint32_t NiTransformInterpolator::GetKeyCount(std::uint16_t channel) const {
  const NiKeyCurve* c = m_spData != nullptr ? m_spData->GetChannel(channel) : nullptr;
  return c != nullptr ? c->GetNumKeys() : 0;
}

NiKeyType NiTransformInterpolator::GetKeyType(std::uint16_t channel) const {
  const NiKeyCurve* c = m_spData != nullptr ? m_spData->GetChannel(channel) : nullptr;
  return c != nullptr ? c->GetType() : INTERP_NONE;
}

NiKeyContent NiTransformInterpolator::GetKeyContent(std::uint16_t channel) const {
  return NiTransformData::GetChannelContent(channel);
}

NiKey* NiTransformInterpolator::GetKeyArray(std::uint16_t channel) const {
  const NiKeyCurve* c = m_spData != nullptr ? m_spData->GetChannel(channel) : nullptr;
  return c != nullptr ? c->GetKeys() : nullptr;
}

std::uint8_t NiTransformInterpolator::GetKeyStride(std::uint16_t channel) const {
  const NiKeyCurve* c = m_spData != nullptr ? m_spData->GetChannel(channel) : nullptr;
  return c != nullptr ? c->GetKeySize() : 0;
}

bool NiTransformInterpolator::GetChannelPosed(std::uint16_t channel) const {
  if (channel > 2 || GetKeyCount(channel) > 0) return false;
  switch (channel) {
    case 0:
      return m_kTransformValue.IsTranslateValid();
    case 1:
      return m_kTransformValue.IsRotateValid();
    default:
      return m_kTransformValue.IsScaleValid();
  }
}

void NiTransformInterpolator::SetTransformData(NiTransformData* data) {
  m_spData = data;
  m_uiLastTransIdx = 0;
  m_uiLastRotIdx = 0;
  m_uiLastScaleIdx = 0;
}

void NiTransformInterpolator::SetPoseValue(const NiQuatTransform& pose) {
  if (pose.IsTranslateValid()) {
    m_kTransformValue.m_kTranslate = pose.m_kTranslate;
    if (m_spData != nullptr) m_spData->ReplacePositionKeys(nullptr, 0, INTERP_NONE);
  }
  if (pose.IsRotateValid()) {
    m_kTransformValue.m_kRotate = pose.m_kRotate;
    if (m_spData != nullptr) m_spData->ReplaceRotationKeys(nullptr, 0, INTERP_NONE);
  }
  if (pose.IsScaleValid()) {
    m_kTransformValue.m_fScale = pose.m_fScale;
    if (m_spData != nullptr) m_spData->ReplaceScaleKeys(nullptr, 0, INTERP_NONE);
  }
}

NiKey* NiTransformInterpolator::GetPosData(std::uint32_t& count, NiKeyType& type,
                                           std::uint8_t& stride) const {
  count = GetKeyCount(0);
  type = GetKeyType(0);
  stride = GetKeyStride(0);
  return GetKeyArray(0);
}

NiObject* NiTransformInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiTransformInterpolator;
  RegisterCopy(context, copy);
  copy->m_kTransformValue = m_kTransformValue;
  copy->m_spData = m_spData;
  copy->m_uiLastTransIdx = m_uiLastTransIdx;
  copy->m_uiLastRotIdx = m_uiLastRotIdx;
  copy->m_uiLastScaleIdx = m_uiLastScaleIdx;
  return copy;
}

void NiTransformInterpolator::LoadBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::LoadBinary(stream);
  m_kTransformValue.LoadBinary(stream);
  m_spData = stream.ReadAndResolveLinkAs<NiTransformData>();
}

bool NiTransformInterpolator::RegisterForSave(NiObjectStream& stream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(stream)) return false;
  if (m_spData != nullptr) m_spData->RegisterForSave(stream);
  return true;
}

void NiTransformInterpolator::SaveBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::SaveBinary(stream);
  m_kTransformValue.SaveBinary(stream);
  stream.WriteLinkID(m_spData);
}

bool NiTransformInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiKeyBasedInterpolator::IsEqualTo(other)) return false;
  const auto* interpolator = static_cast<const NiTransformInterpolator*>(other);
  if (!(m_kTransformValue == interpolator->m_kTransformValue)) return false;
  if ((m_spData == nullptr) != (interpolator->m_spData == nullptr)) return false;
  return m_spData == nullptr || m_spData->IsEqualTo(interpolator->m_spData);
}

void NiTransformInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiKeyBasedInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTransformInterpolator"));
  m_kTransformValue.AddDebugStrings(strings);
  if (m_spData != nullptr) m_spData->AddDebugStrings(strings);
}
