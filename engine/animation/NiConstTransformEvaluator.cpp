#include "engine/animation/NiConstTransformEvaluator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiConstTransformEvaluator, NiEvaluator);

NiObject* NiConstTransformEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiConstTransformEvaluator;
}

NiConstTransformEvaluator::NiConstTransformEvaluator() = default;

NiConstTransformEvaluator::NiConstTransformEvaluator(const NiQuatTransform& value)
    : m_kTransformValue(value) {
  SetRawEvalChannelType(EVALPOSINDEX, value.IsTranslateValid() ? EVAL_POSED | EVALPOINT3CHANNEL : 0);
  SetRawEvalChannelType(EVALROTINDEX, value.IsRotateValid() ? EVAL_POSED | EVALROTCHANNEL : 0);
  SetRawEvalChannelType(EVALSCALEINDEX, value.IsScaleValid() ? EVAL_POSED | EVALFLOATCHANNEL : 0);
  SetFlags(EVAL_TRANSFORM);
}

NiEvaluatorSPData::SegmentKind NiConstTransformEvaluator::KindOf(std::uint32_t channel) {
  switch (channel) {
    case EVALPOSINDEX:
      return NiEvaluatorSPData::SPBCUBICPOINT3SEGMENT;
    case EVALROTINDEX:
      return NiEvaluatorSPData::SPBSLERPROTSEGMENT;
    default:
      return NiEvaluatorSPData::SPBCUBICFLOATSEGMENT;
  }
}

const void* NiConstTransformEvaluator::PartOf(std::uint32_t channel) const {
  switch (channel) {
    case EVALPOSINDEX:
      return &m_kTransformValue.m_kTranslate;
    case EVALROTINDEX:
      return &m_kTransformValue.m_kRotate;
    default:
      return &m_kTransformValue.m_fScale;
  }
}

bool NiConstTransformEvaluator::GetChannelPosedValue(std::uint32_t channel, void* value) const {
  if (channel > EVALSCALEINDEX || !IsEvalChannelPosed(channel)) return false;
  switch (channel) {
    case EVALPOSINDEX:
      *static_cast<NiPoint3*>(value) = m_kTransformValue.m_kTranslate;
      break;
    case EVALROTINDEX:
      *static_cast<NiQuaternion*>(value) = m_kTransformValue.m_kRotate;
      break;
    default:
      *static_cast<float*>(value) = m_kTransformValue.m_fScale;
      break;
  }
  return true;
}

bool NiConstTransformEvaluator::UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                                              void* value) const {
  if (channel > EVALSCALEINDEX || !IsEvalChannelPosed(channel) || record == nullptr) return false;
  return record->EvaluateSegment(time, value);
}

bool NiConstTransformEvaluator::GetChannelScratchPadInfo(std::uint32_t channel, bool force,
                                                         NiAVObjectPalette*, std::uint32_t& fillSize,
                                                         bool& sharedFill,
                                                         NiEvaluatorSPData::SegmentKind& kind,
                                                         NiBSplineBasisData*& basis) const {
  if (channel > EVALSCALEINDEX || GetRawEvalChannelType(channel) == 0) return false;
  if (!force && !AlwaysUpdate()) return false;
  fillSize = 0;
  sharedFill = false;
  kind = KindOf(channel);
  basis = nullptr;
  return true;
}

bool NiConstTransformEvaluator::InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record,
                                                          NiBSplineBasisData*, bool, NiAVObjectPalette*,
                                                          std::uint32_t handle) const {
  if (channel > EVALSCALEINDEX || record == nullptr) return false;
  record->WriteConstantSegment(KindOf(channel), OutputIndex(handle), PartOf(channel));
  return true;
}

NiObject* NiConstTransformEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiConstTransformEvaluator;
  CopyMembers(copy, context);
  copy->m_kTransformValue = m_kTransformValue;
  return copy;
}

void NiConstTransformEvaluator::LoadBinary(NiObjectStream& stream) {
  NiEvaluator::LoadBinary(stream);
  m_kTransformValue.LoadBinary(stream);
}

void NiConstTransformEvaluator::SaveBinary(NiObjectStream& stream) {
  NiEvaluator::SaveBinary(stream);
  m_kTransformValue.SaveBinary(stream);
}

bool NiConstTransformEvaluator::IsEqualTo(const NiObject* other) const {
  return NiEvaluator::IsEqualTo(other) &&
         static_cast<const NiConstTransformEvaluator*>(other)->m_kTransformValue == m_kTransformValue;
}

void NiConstTransformEvaluator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiEvaluator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiConstTransformEvaluator"));
  m_kTransformValue.AddDebugStrings(strings);
}
