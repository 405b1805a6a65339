#include "engine/animation/NiTransformEvaluator.h"

#include "engine/animation/NiEvaluatorChannelFill.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiTransformEvaluator, NiKeyBasedEvaluator);

namespace {

constexpr std::uint8_t kChannelKinds[3] = {NiEvaluator::EVALPOINT3CHANNEL, NiEvaluator::EVALROTCHANNEL,
                                           NiEvaluator::EVALFLOATCHANNEL};
constexpr NiEvaluatorSPData::SegmentKind kPosedSegments[3] = {NiEvaluatorSPData::SPBCUBICPOINT3SEGMENT,
                                                              NiEvaluatorSPData::SPBSLERPROTSEGMENT,
                                                              NiEvaluatorSPData::SPBCUBICFLOATSEGMENT};

}  // namespace

NiObject* NiTransformEvaluator::CreateObject(const char**, std::uint32_t) { return new NiTransformEvaluator; }

NiTransformEvaluator::NiTransformEvaluator() { SetFlags(EVAL_TRANSFORM); }

NiTransformEvaluator::NiTransformEvaluator(const NiQuatTransform& pose, NiTransformData* data)
    : m_kTransformValue(pose), m_spData(data) {
  SetFlags(EVAL_TRANSFORM);
  SetEvalChannelTypes();
}

void NiTransformEvaluator::SetTransformData(NiTransformData* data) {
  m_spData = data;
  SetEvalChannelTypes();
}

void NiTransformEvaluator::SetEvalChannelTypes() {
  const bool posed[3] = {m_kTransformValue.IsTranslateValid(), m_kTransformValue.IsRotateValid(),
                         m_kTransformValue.IsScaleValid()};
  for (std::uint16_t c = 0; c < 3; ++c) {
    std::uint8_t type = 0;
    if (GetKeyCount(c) > 0)
      type = kChannelKinds[c];
    else if (posed[c])
      type = kChannelKinds[c] | EVAL_POSED;
    SetRawEvalChannelType(c, type);
  }
}

std::uint32_t NiTransformEvaluator::GetKeyCount(std::uint16_t channel) const {
  const NiKeyCurve* c = m_spData != nullptr ? m_spData->GetChannel(channel) : nullptr;
  return c != nullptr && c->GetKeys() != nullptr ? c->GetNumKeys() : 0;
}

NiKeyType NiTransformEvaluator::GetKeyType(std::uint16_t channel) const {
  const NiKeyCurve* c = m_spData != nullptr ? m_spData->GetChannel(channel) : nullptr;
  return c != nullptr ? c->GetType() : INTERP_NONE;
}

NiKeyContent NiTransformEvaluator::GetKeyContent(std::uint16_t channel) const {
  return NiTransformData::GetChannelContent(channel);
}

NiKey* NiTransformEvaluator::GetKeyArray(std::uint16_t channel) const {
  const NiKeyCurve* c = m_spData != nullptr ? m_spData->GetChannel(channel) : nullptr;
  return c != nullptr ? c->GetKeys() : nullptr;
}

std::uint8_t NiTransformEvaluator::GetKeyStride(std::uint16_t channel) const {
  const NiKeyCurve* c = m_spData != nullptr ? m_spData->GetChannel(channel) : nullptr;
  return c != nullptr ? c->GetKeySize() : 0;
}

void NiTransformEvaluator::Collapse() {
  NiTransformInterpolator::CollapseChannels(m_spData, m_kTransformValue);
  SetEvalChannelTypes();
}

bool NiTransformEvaluator::GetChannelPosedValue(std::uint32_t channel, void* value) const {
  if (channel > 2 || !IsEvalChannelPosed(channel)) return false;
  switch (channel) {
    case 0:
      *static_cast<NiPoint3*>(value) = m_kTransformValue.m_kTranslate;
      break;
    case 1:
      *static_cast<NiQuaternion*>(value) = m_kTransformValue.m_kRotate;
      break;
    default:
      *static_cast<float*>(value) = m_kTransformValue.m_fScale;
      break;
  }
  return true;
}

bool NiTransformEvaluator::UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                                         void* value) const {
  if (channel > 2 || GetRawEvalChannelType(channel) == 0 || record == nullptr) return false;
  if (!record->EnsureSegment(time)) return false;
  return record->EvaluateSegment(time, value);
}

bool NiTransformEvaluator::GetChannelScratchPadInfo(std::uint32_t channel, bool force, NiAVObjectPalette*,
                                                    std::uint32_t& fillSize, bool& sharedFill,
                                                    NiEvaluatorSPData::SegmentKind& kind,
                                                    NiBSplineBasisData*& basis) const {
  if (channel > 2 || GetRawEvalChannelType(channel) == 0) return false;
  sharedFill = false;
  basis = nullptr;
  if (IsEvalChannelPosed(channel)) {
    if (!force && !AlwaysUpdate()) return false;
    fillSize = 0;
    kind = kPosedSegments[channel];
    return true;
  }
  const auto c = static_cast<std::uint16_t>(channel);
  if (GetKeyCount(c) == 0) return false;
  return NiEvaluatorChannelFill::GetKeyedChannelInfo(GetKeyContent(c), GetKeyType(c), fillSize, kind);
}

bool NiTransformEvaluator::InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record,
                                                     NiBSplineBasisData*, bool, NiAVObjectPalette*,
                                                     std::uint32_t handle) const {
  if (channel > 2 || record == nullptr || GetRawEvalChannelType(channel) == 0) return false;
  if (IsEvalChannelPosed(channel)) {
    if (record->m_pvSegment == nullptr) return false;
    const void* value = channel == 0   ? static_cast<const void*>(&m_kTransformValue.m_kTranslate)
                        : channel == 1 ? static_cast<const void*>(&m_kTransformValue.m_kRotate)
                                       : static_cast<const void*>(&m_kTransformValue.m_fScale);
    record->WriteConstantSegment(kPosedSegments[channel], OutputIndex(handle), value);
    return true;
  }
  const auto c = static_cast<std::uint16_t>(channel);
  return NiEvaluatorChannelFill::InitKeyedChannel(record, GetKeyContent(c), GetKeyArray(c), GetKeyCount(c),
                                                  GetKeyType(c), GetKeyStride(c), OutputIndex(handle));
}

void NiTransformEvaluator::GetActiveTimeRange(float& begin, float& end) const {
  NiTransformInterpolator::DataTimeRange(m_spData, begin, end);
}

void NiTransformEvaluator::GuaranteeTimeRange(float start, float end) {
  if (m_spData != nullptr) m_spData->EnsureKeysAtRange(start, end);
}

NiEvaluator* NiTransformEvaluator::GetSequenceEvaluator(float start, float end) {
  auto* copy = static_cast<NiTransformEvaluator*>(NiKeyBasedEvaluator::GetSequenceEvaluator(start, end));
  if (copy != nullptr && m_spData != nullptr) {
    // The range copy comes with one use, which the evaluator takes over.
    NiTransformData* range = m_spData->CopyRange(start, end);
    copy->SetTransformData(range);
    if (range != nullptr) range->DecRefCount();
  }
  return copy;
}

NiObject* NiTransformEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiTransformEvaluator;
  CopyMembers(copy, context);
  copy->m_kTransformValue = m_kTransformValue;
  copy->m_spData = m_spData;
  return copy;
}

void NiTransformEvaluator::LoadBinary(NiObjectStream& stream) {
  NiKeyBasedEvaluator::LoadBinary(stream);
  m_kTransformValue.LoadBinary(stream);
  m_spData = stream.ReadAndResolveLinkAs<NiTransformData>();
  // A stored channel of another value kind takes no part in a sequence.
  for (std::uint32_t c = 0; c < 3; ++c) {
    if ((GetRawEvalChannelType(c) & 0xBF) != kChannelKinds[c]) SetRawEvalChannelType(c, 0);
  }
  SetFlags(GetFlags() | EVAL_TRANSFORM);
}

bool NiTransformEvaluator::RegisterForSave(NiObjectStream& stream) {
  if (!NiKeyBasedEvaluator::RegisterForSave(stream)) return false;
  if (m_spData != nullptr) m_spData->RegisterForSave(stream);
  return true;
}

void NiTransformEvaluator::SaveBinary(NiObjectStream& stream) {
  NiKeyBasedEvaluator::SaveBinary(stream);
  m_kTransformValue.SaveBinary(stream);
  stream.WriteLinkID(m_spData);
}

bool NiTransformEvaluator::IsEqualTo(const NiObject* other) const {
  if (!NiKeyBasedEvaluator::IsEqualTo(other)) return false;
  const auto* evaluator = static_cast<const NiTransformEvaluator*>(other);
  if (!(m_kTransformValue == evaluator->m_kTransformValue)) return false;
  if ((m_spData == nullptr) != (evaluator->m_spData == nullptr)) return false;
  return m_spData == nullptr || m_spData->IsEqualTo(evaluator->m_spData);
}

void NiTransformEvaluator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiKeyBasedEvaluator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTransformEvaluator"));
  m_kTransformValue.AddDebugStrings(strings);
  if (m_spData != nullptr) m_spData->AddDebugStrings(strings);
}
