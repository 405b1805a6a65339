#include "engine/animation/NiPathEvaluator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiPathEvaluator, NiKeyBasedEvaluator);

namespace {

using SP = NiEvaluatorSPData;

}  // namespace

NiObject* NiPathEvaluator::CreateObject(const char**, std::uint32_t) { return new NiPathEvaluator; }

NiPathEvaluator::NiPathEvaluator() : m_spPath(new NiPathInterpolator) { SetFlags(EVAL_TRANSFORM); }

void NiPathEvaluator::SetPathData(NiPosData* data) {
  m_spPath->SetPathData(data);
  SetEvalChannelTypes();
}

void NiPathEvaluator::SetPercentData(NiFloatData* data) {
  m_spPath->SetPercentData(data);
  SetEvalChannelTypes();
}

void NiPathEvaluator::SetEvalChannelTypes() {
  const bool keyed = m_spPath->GetKeyCount(0) > 0 && m_spPath->GetKeyCount(1) > 0;
  const bool follow = (m_spPath->GetFlags() & NiPathInterpolator::FOLLOW) != 0;
  SetRawEvalChannelType(0, keyed ? EVALPOINT3CHANNEL : 0);
  SetRawEvalChannelType(1, keyed && follow ? EVALROTCHANNEL : 0);
  SetRawEvalChannelType(2, 0);
}

bool NiPathEvaluator::GetChannelScratchPadInfo(std::uint32_t channel, bool, NiAVObjectPalette*,
                                               std::uint32_t& fillSize, bool& sharedFill,
                                               NiEvaluatorSPData::SegmentKind& kind,
                                               NiBSplineBasisData*& basis) const {
  if (channel > 1 || GetRawEvalChannelType(channel) == 0) return false;
  fillSize = sizeof(FillBlock);
  sharedFill = true;
  kind = channel == 0 ? SP::SPBCUBICPOINT3SEGMENT : SP::SPBSLERPROTSEGMENT;
  basis = nullptr;
  return true;
}

bool NiPathEvaluator::InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record,
                                                NiBSplineBasisData*, bool initSharedData, NiAVObjectPalette*,
                                                std::uint32_t handle) const {
  if (channel > 1 || record == nullptr || record->m_pvFillData == nullptr || record->m_pvSegment == nullptr ||
      GetRawEvalChannelType(channel) == 0)
    return false;
  if (initSharedData) *static_cast<FillBlock*>(record->m_pvFillData) = FillBlock();
  const SP::SegmentHeader header{record->m_sLOD, OutputIndex(handle), 0.0f, 0.0f};
  if (channel == 0) {
    auto* segment = static_cast<SP::CubicPoint3Segment*>(record->m_pvSegment);
    segment->m_kHeader = header;
    segment->m_kHeader.m_fStartTime = 3.4028235e38f;
    segment->m_kValue0 = segment->m_kOutTangent0 = segment->m_kA0 = segment->m_kB0 = NiPoint3(0, 0, 0);
    record->m_ucSegmentKind = SP::SPBCUBICPOINT3SEGMENT;
  } else {
    auto* segment = static_cast<SP::SlerpRotSegment*>(record->m_pvSegment);
    segment->m_kHeader = header;
    segment->m_kQuat0 = segment->m_kQuat1 = NiQuaternion::IDENTITY;
    record->m_ucSegmentKind = SP::SPBSLERPROTSEGMENT;
  }
  record->m_pfnFill = &PathFill;
  return true;
}

bool NiPathEvaluator::PathFill(float time, NiEvaluatorSPData* record) {
  const auto* evaluator = NiDynamicCast<NiPathEvaluator>(static_cast<NiObject*>(record->m_pkEvaluator));
  if (evaluator == nullptr || record->m_pvFillData == nullptr || record->m_pvSegment == nullptr) return false;
  auto* block = static_cast<FillBlock*>(record->m_pvFillData);
  if (time != block->m_fLastTime || !block->m_bValid) {
    block->m_bValid = evaluator->m_spPath->EvaluatePath(time, block->m_uiPercentResume, block->m_uiPathResume,
                                                        block->m_kPosition, block->m_kRotation);
    block->m_fLastTime = time;
  }
  if (!block->m_bValid) return false;
  switch (record->m_ucChannel) {
    case 0: {
      auto* segment = static_cast<SP::CubicPoint3Segment*>(record->m_pvSegment);
      segment->m_kHeader.m_fStartTime = time;
      segment->m_kHeader.m_fInvDeltaTime = 0.0f;
      segment->m_kValue0 = block->m_kPosition;
      segment->m_kOutTangent0 = segment->m_kA0 = segment->m_kB0 = NiPoint3(0, 0, 0);
      break;
    }
    case 1: {
      auto* segment = static_cast<SP::SlerpRotSegment*>(record->m_pvSegment);
      segment->m_kHeader.m_fStartTime = time;
      segment->m_kHeader.m_fInvDeltaTime = 0.0f;
      segment->m_kQuat0 = segment->m_kQuat1 = block->m_kRotation;
      break;
    }
    default:
      return false;
  }
  record->m_fSegmentStart = record->m_fSegmentEnd = time;
  return true;
}

bool NiPathEvaluator::UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                                    void* value) const {
  if (channel > 1 || GetRawEvalChannelType(channel) == 0 || record == nullptr) return false;
  if (!record->EnsureSegment(time)) return false;
  return record->EvaluateSegment(time, value);
}

NiEvaluator* NiPathEvaluator::GetSequenceEvaluator(float start, float end) {
  auto* copy = static_cast<NiPathEvaluator*>(NiKeyBasedEvaluator::GetSequenceEvaluator(start, end));
  if (copy != nullptr && m_spPath->GetPercentData() != nullptr) {
    // The range copy comes with one use, which the evaluator takes over.
    NiFloatData* range = m_spPath->GetPercentData()->CopyRange(start, end);
    copy->SetPercentData(range);
    if (range != nullptr) range->DecRefCount();
  }
  return copy;
}

NiObject* NiPathEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiPathEvaluator;
  CopyMembers(copy, context);
  // The copy owns its own geometry and data.
  copy->m_spPath = static_cast<NiPathInterpolator*>(m_spPath->Clone());
  copy->SetEvalChannelTypes();
  return copy;
}

void NiPathEvaluator::LoadBinary(NiObjectStream& stream) {
  NiKeyBasedEvaluator::LoadBinary(stream);
  std::uint16_t flags = 0;
  std::int32_t bankDirection = 1;
  float maxBank = 0.0f, smoothing = 0.0f;
  std::int16_t followAxis = 0;
  stream.ReadValue(flags);
  stream.ReadValue(bankDirection);
  stream.ReadValue(maxBank);
  stream.ReadValue(smoothing);
  stream.ReadValue(followAxis);
  m_spPath->SetFlags(flags);
  m_spPath->SetBankDirection(bankDirection);
  m_spPath->SetMaxBankAngle(maxBank);
  m_spPath->SetSmoothing(smoothing);
  m_spPath->SetFollowAxis(followAxis);
  stream.ReadLinkID();
  stream.ReadLinkID();
}

void NiPathEvaluator::ResolveLinks(NiObjectStream& stream) {
  NiKeyBasedEvaluator::ResolveLinks(stream);
  NiPosData* path = stream.ResolveNextLinkAs<NiPosData>();
  NiFloatData* percent = stream.ResolveNextLinkAs<NiFloatData>();
  m_spPath->SetPercentData(percent);
  m_spPath->SetPathData(path);
  // The channel types follow the data the file really holds.
  SetEvalChannelTypes();
}

bool NiPathEvaluator::RegisterForSave(NiObjectStream& stream) {
  if (!NiKeyBasedEvaluator::RegisterForSave(stream)) return false;
  if (m_spPath->GetPathData() != nullptr) m_spPath->GetPathData()->RegisterForSave(stream);
  if (m_spPath->GetPercentData() != nullptr) m_spPath->GetPercentData()->RegisterForSave(stream);
  return true;
}

void NiPathEvaluator::SaveBinary(NiObjectStream& stream) {
  NiKeyBasedEvaluator::SaveBinary(stream);
  stream.WriteValue(m_spPath->GetFlags());
  stream.WriteValue(m_spPath->GetBankDirection());
  stream.WriteValue(m_spPath->GetMaxBankAngle());
  stream.WriteValue(m_spPath->GetSmoothing());
  stream.WriteValue(m_spPath->GetFollowAxis());
  stream.WriteLinkID(m_spPath->GetPathData());
  stream.WriteLinkID(m_spPath->GetPercentData());
}

bool NiPathEvaluator::IsEqualTo(const NiObject* other) const {
  if (!NiKeyBasedEvaluator::IsEqualTo(other)) return false;
  return m_spPath->IsEqualTo(static_cast<const NiPathEvaluator*>(other)->m_spPath);
}

void NiPathEvaluator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiKeyBasedEvaluator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiPathEvaluator"));
}
