#include "engine/animation/NiLookAtEvaluator.h"

#include <new>

#include "engine/animation/NiActiveTimeRange.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiAVObjectPalette.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiLookAtEvaluator, NiEvaluator);

namespace {

using SP = NiEvaluatorSPData;

}  // namespace

NiObject* NiLookAtEvaluator::CreateObject(const char**, std::uint32_t) { return new NiLookAtEvaluator; }

NiLookAtEvaluator::NiLookAtEvaluator() {
  SetFlags(EVAL_TRANSFORM | EVAL_ALWAYS_UPDATE | EVAL_NEEDS_SHUTDOWN);
  SetEvalChannelTypes();
}

void NiLookAtEvaluator::SetSubEvaluator(std::uint32_t index, NiEvaluator* evaluator) {
  // A sub-evaluator gives one value: transform and look-at evaluators are
  // refused.
  if (index >= SUB_COUNT) return;
  if (evaluator != nullptr &&
      (evaluator->IsTransformEvaluator() || evaluator->IsKindOf(NiLookAtEvaluator::ms_kTypeRecord)))
    return;
  m_aspEvaluators[index] = evaluator;
  SetEvalChannelTypes();
}

void NiLookAtEvaluator::SetEvalChannelTypes() {
  auto fromSub = [](const NiEvaluator* sub, std::uint8_t kind) -> std::uint8_t {
    if (sub == nullptr || sub->GetRawEvalChannelType(0) == 0) return 0;
    return sub->IsEvalChannelPosed(0) ? static_cast<std::uint8_t>(kind | EVAL_POSED) : kind;
  };
  SetRawEvalChannelType(0, fromSub(m_aspEvaluators[TRANSLATION], EVALPOINT3CHANNEL));
  SetRawEvalChannelType(1, EVALROTCHANNEL);
  SetRawEvalChannelType(2, fromSub(m_aspEvaluators[SCALE], EVALFLOATCHANNEL));
}

void NiLookAtEvaluator::Collapse() {
  for (const NiEvaluatorPtr& sub : m_aspEvaluators) {
    if (sub != nullptr) sub->Collapse();
  }
  SetEvalChannelTypes();
}

bool NiLookAtEvaluator::GetChannelPosedValue(std::uint32_t channel, void* value) const {
  if (channel > 2 || !IsEvalChannelPosed(channel)) return false;
  const NiEvaluator* sub = channel == 0 ? m_aspEvaluators[TRANSLATION].Get() : m_aspEvaluators[SCALE].Get();
  return sub != nullptr && sub->GetChannelPosedValue(0, value);
}

bool NiLookAtEvaluator::FindObjects(NiAVObjectPalette* palette, NiAVObject*& lookAt,
                                    NiAVObject*& driven) const {
  if (palette == nullptr || !m_kLookAtObjectName.Exists() || !m_kDrivenObjectName.Exists()) return false;
  lookAt = palette->GetAVObject(m_kLookAtObjectName);
  driven = palette->GetAVObject(m_kDrivenObjectName);
  return lookAt != nullptr && driven != nullptr;
}

bool NiLookAtEvaluator::GetChannelScratchPadInfo(std::uint32_t channel, bool force,
                                                 NiAVObjectPalette* palette, std::uint32_t& fillSize,
                                                 bool& sharedFill, NiEvaluatorSPData::SegmentKind& kind,
                                                 NiBSplineBasisData*& basis) const {
  if (channel > 2 || GetRawEvalChannelType(channel) == 0) return false;
  if (IsEvalChannelPosed(channel) && !force && !AlwaysUpdate()) return false;
  NiAVObject* lookAt = nullptr;
  NiAVObject* driven = nullptr;
  if (!FindObjects(palette, lookAt, driven)) return false;
  fillSize = sizeof(FillBlock);
  sharedFill = true;
  kind = channel == 0   ? SP::SPBCUBICPOINT3SEGMENT
         : channel == 1 ? SP::SPBSLERPROTSEGMENT
                        : SP::SPBCUBICFLOATSEGMENT;
  basis = nullptr;
  return true;
}

bool NiLookAtEvaluator::InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record,
                                                  NiBSplineBasisData*, bool initSharedData,
                                                  NiAVObjectPalette* palette, std::uint32_t handle) const {
  if (channel > 2 || record == nullptr || record->m_pvFillData == nullptr || record->m_pvSegment == nullptr)
    return false;
  NiAVObject* lookAt = nullptr;
  NiAVObject* driven = nullptr;
  if (!FindObjects(palette, lookAt, driven)) return false;
  record->m_pfnFill = &LookAtFill;
  if (initSharedData) {
    auto* block = new (record->m_pvFillData) FillBlock();
    block->m_usState = m_usFlags & 0x7F;
    block->m_pkLookAt = lookAt;
    block->m_pkDriven = driven;
    lookAt->IncRefCount();
    driven->IncRefCount();
    float* posed[SUB_COUNT] = {&block->m_kTranslation.x, &block->m_fRoll, &block->m_fScale};
    for (std::uint32_t i = 0; i < SUB_COUNT; ++i) {
      SubChannel& sub = block->m_akSub[i];
      NiEvaluator* evaluator = m_aspEvaluators[i];
      sub.m_kRecord.m_sLOD = record->m_sLOD;
      sub.m_kRecord.m_pkEvaluator = evaluator;
      if (evaluator == nullptr) continue;
      evaluator->GetChannelPosedValue(0, posed[i]);
      std::uint32_t fillSize = 0;
      bool shared = false;
      SP::SegmentKind kind = SP::SPBNONE;
      NiBSplineBasisData* basis = nullptr;
      if (!evaluator->GetChannelScratchPadInfo(0, false, palette, fillSize, shared, kind, basis) ||
          fillSize > kSubFillSize || SP::ItemSize(kind) > kSubSegmentSize)
        continue;
      sub.m_kRecord.m_pvFillData = fillSize != 0 ? sub.m_aucFill : nullptr;
      sub.m_kRecord.m_pvSegment = sub.m_aucSegment;
      NiBSplineBasisData* basisCopy = nullptr;
      if (basis != nullptr) {
        sub.m_kBasis.CopyBasis(*basis);
        basisCopy = &sub.m_kBasis;
      }
      const std::uint32_t subKind =
          kind == SP::SPBCUBICFLOATSEGMENT || kind == SP::SPBBSFLOATSEGMENT ? 4u : 8u;
      sub.m_bActive = evaluator->InitChannelScratchPadData(0, &sub.m_kRecord, basisCopy, true, palette,
                                                           0xFFFF0000u | subKind);
    }
  }
  const auto* block = static_cast<const FillBlock*>(record->m_pvFillData);
  const SP::SegmentHeader header{record->m_sLOD, OutputIndex(handle), 0.0f, 0.0f};
  if (channel == 1) {
    auto* segment = static_cast<SP::SlerpRotSegment*>(record->m_pvSegment);
    segment->m_kHeader = header;
    segment->m_kQuat0 = segment->m_kQuat1 = NiQuaternion::IDENTITY;
    record->m_ucSegmentKind = SP::SPBSLERPROTSEGMENT;
    return true;
  }
  if (channel == 0) {
    auto* segment = static_cast<SP::CubicPoint3Segment*>(record->m_pvSegment);
    segment->m_kHeader = header;
    segment->m_kValue0 = segment->m_kOutTangent0 = segment->m_kA0 = segment->m_kB0 = NiPoint3(0, 0, 0);
    if (IsEvalChannelPosed(0)) segment->m_kValue0 = block->m_kTranslation;
    record->m_ucSegmentKind = SP::SPBCUBICPOINT3SEGMENT;
  } else {
    auto* segment = static_cast<SP::CubicFloatSegment*>(record->m_pvSegment);
    segment->m_kHeader = header;
    segment->m_fValue0 = segment->m_fOutTangent0 = segment->m_fA0 = segment->m_fB0 = 0.0f;
    if (IsEvalChannelPosed(2)) segment->m_fValue0 = block->m_fScale;
    record->m_ucSegmentKind = SP::SPBCUBICFLOATSEGMENT;
  }
  if (IsEvalChannelPosed(channel)) {
    record->m_fSegmentStart = 0.0f;
    record->m_fSegmentEnd = 3.4028235e38f;
  }
  return true;
}

bool NiLookAtEvaluator::LookAtFill(float time, NiEvaluatorSPData* record) {
  const auto* evaluator = NiDynamicCast<NiLookAtEvaluator>(static_cast<NiObject*>(record->m_pkEvaluator));
  if (evaluator == nullptr || record->m_pvFillData == nullptr || record->m_pvSegment == nullptr) return false;
  auto* block = static_cast<FillBlock*>(record->m_pvFillData);
  if ((block->m_usState & kShutDown) != 0 || block->m_pkLookAt == nullptr || block->m_pkDriven == nullptr)
    return false;
  float* values[SUB_COUNT] = {&block->m_kTranslation.x, &block->m_fRoll, &block->m_fScale};
  for (std::uint32_t i = 0; i < SUB_COUNT; ++i) {
    const NiEvaluator* sub = evaluator->m_aspEvaluators[i];
    if (time == block->m_fLastTime) break;
    if (sub == nullptr) {
      if (i == TRANSLATION) block->m_kTranslation = block->m_pkDriven->GetTranslate();
      if (i == SCALE) block->m_fScale = block->m_pkDriven->GetScale();
      continue;
    }
    if (sub->IsEvalChannelPosed(0) || !block->m_akSub[i].m_bActive) continue;
    sub->UpdateChannel(time, 0, &block->m_akSub[i].m_kRecord, values[i]);
  }
  switch (record->m_ucChannel) {
    case 0: {
      auto* segment = static_cast<SP::CubicPoint3Segment*>(record->m_pvSegment);
      segment->m_kValue0 = block->m_kTranslation;
      break;
    }
    case 1: {
      // A stored axis of 3 names no axis: there is no look rotation.
      if ((block->m_usState & NiLookAtInterpolator::AXIS_MASK) >> NiLookAtInterpolator::AXIS_POS >
          NiLookAtInterpolator::Z)
        return false;
      NiMatrix3 look;
      if (NiLookAtInterpolator::LookRotation(block->m_kTranslation, block->m_pkDriven, block->m_pkLookAt,
                                             block->m_usState, look) &&
          block->m_fRoll != -3.4028235e38f)
        NiLookAtInterpolator::ApplyRoll(look, block->m_fRoll);
      auto* segment = static_cast<SP::SlerpRotSegment*>(record->m_pvSegment);
      segment->m_kQuat0.FromRotation(look);
      segment->m_kQuat1 = segment->m_kQuat0;
      break;
    }
    case 2: {
      auto* segment = static_cast<SP::CubicFloatSegment*>(record->m_pvSegment);
      segment->m_fValue0 = block->m_fScale;
      break;
    }
    default:
      return false;
  }
  block->m_fLastTime = time;
  return true;
}

void NiLookAtEvaluator::ShutdownChannelScratchPadData(std::uint32_t, NiEvaluatorSPData* record) const {
  if (record == nullptr || record->m_pvFillData == nullptr) return;
  auto* block = static_cast<FillBlock*>(record->m_pvFillData);
  if ((block->m_usState & kShutDown) != 0) return;
  block->m_usState |= kShutDown;
  for (std::uint32_t i = 0; i < SUB_COUNT; ++i) {
    SubChannel& sub = block->m_akSub[i];
    if (sub.m_bActive && m_aspEvaluators[i] != nullptr)
      m_aspEvaluators[i]->ShutdownChannelScratchPadData(0, &sub.m_kRecord);
  }
  if (block->m_pkLookAt != nullptr) block->m_pkLookAt->DecRefCount();
  if (block->m_pkDriven != nullptr) block->m_pkDriven->DecRefCount();
  block->m_pkLookAt = block->m_pkDriven = nullptr;
  const std::uint16_t state = block->m_usState;
  block->~FillBlock();
  // The state word survives the block so that a second shutdown does
  // nothing.
  new (record->m_pvFillData) FillBlock();
  static_cast<FillBlock*>(record->m_pvFillData)->m_usState = state;
}

bool NiLookAtEvaluator::UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                                      void* value) const {
  if (channel > 2 || GetRawEvalChannelType(channel) == 0 || record == nullptr) return false;
  if (!record->EnsureSegment(time)) return false;
  return record->EvaluateSegment(time, value);
}

void NiLookAtEvaluator::GetActiveTimeRange(float& begin, float& end) const {
  NiUnionOfActiveTimeRanges(m_aspEvaluators, begin, end);
}

void NiLookAtEvaluator::GuaranteeTimeRange(float start, float end) {
  for (const NiEvaluatorPtr& sub : m_aspEvaluators) {
    if (sub != nullptr) sub->GuaranteeTimeRange(start, end);
  }
}

NiEvaluator* NiLookAtEvaluator::GetSequenceEvaluator(float start, float end) {
  auto* copy = static_cast<NiLookAtEvaluator*>(NiEvaluator::GetSequenceEvaluator(start, end));
  if (copy == nullptr) return nullptr;
  for (std::uint32_t i = 0; i < SUB_COUNT; ++i) {
    if (m_aspEvaluators[i] != nullptr)
      copy->m_aspEvaluators[i] = m_aspEvaluators[i]->GetSequenceEvaluator(start, end);
  }
  copy->SetEvalChannelTypes();
  return copy;
}

NiObject* NiLookAtEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiLookAtEvaluator;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  copy->m_kLookAtObjectName = m_kLookAtObjectName;
  copy->m_kDrivenObjectName = m_kDrivenObjectName;
  for (std::uint32_t i = 0; i < SUB_COUNT; ++i) {
    if (m_aspEvaluators[i] != nullptr)
      copy->m_aspEvaluators[i] = static_cast<NiEvaluator*>(m_aspEvaluators[i]->Clone());
  }
  return copy;
}

void NiLookAtEvaluator::LoadBinary(NiObjectStream& stream) {
  NiEvaluator::LoadBinary(stream);
  stream.ReadValue(m_usFlags);
  stream.ReadString(m_kLookAtObjectName);
  stream.ReadString(m_kDrivenObjectName);
  for (std::uint32_t i = 0; i < SUB_COUNT; ++i) stream.ReadLinkID();
}

void NiLookAtEvaluator::ResolveLinks(NiObjectStream& stream) {
  NiEvaluator::ResolveLinks(stream);
  for (NiEvaluatorPtr& sub : m_aspEvaluators) {
    sub = stream.ResolveNextLinkAs<NiEvaluator>();
    // A sub-evaluator is one value: a transform or a look-at evaluator
    // cannot be one.
    if (sub != nullptr && (sub->IsTransformEvaluator() || sub->IsKindOf(NiLookAtEvaluator::ms_kTypeRecord)))
      sub = nullptr;
  }
  // The channel types and flags follow what the file really holds.
  SetFlags(GetFlags() | EVAL_TRANSFORM | EVAL_ALWAYS_UPDATE | EVAL_NEEDS_SHUTDOWN);
  SetEvalChannelTypes();
}

bool NiLookAtEvaluator::RegisterForSave(NiObjectStream& stream) {
  if (!NiEvaluator::RegisterForSave(stream)) return false;
  stream.RegisterString(m_kLookAtObjectName);
  stream.RegisterString(m_kDrivenObjectName);
  for (const NiEvaluatorPtr& sub : m_aspEvaluators) {
    if (sub != nullptr) sub->RegisterForSave(stream);
  }
  return true;
}

void NiLookAtEvaluator::SaveBinary(NiObjectStream& stream) {
  NiEvaluator::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
  stream.WriteString(m_kLookAtObjectName);
  stream.WriteString(m_kDrivenObjectName);
  for (const NiEvaluatorPtr& sub : m_aspEvaluators) stream.WriteLinkID(sub);
}

bool NiLookAtEvaluator::IsEqualTo(const NiObject* other) const {
  if (!NiEvaluator::IsEqualTo(other)) return false;
  const auto* evaluator = static_cast<const NiLookAtEvaluator*>(other);
  if (m_usFlags != evaluator->m_usFlags || !(m_kLookAtObjectName == evaluator->m_kLookAtObjectName) ||
      !(m_kDrivenObjectName == evaluator->m_kDrivenObjectName))
    return false;
  for (std::uint32_t i = 0; i < SUB_COUNT; ++i) {
    const NiEvaluator* a = m_aspEvaluators[i];
    const NiEvaluator* b = evaluator->m_aspEvaluators[i];
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && !a->IsEqualTo(b)) return false;
  }
  return true;
}

void NiLookAtEvaluator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiEvaluator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiLookAtEvaluator"));
  strings->Add(NiDebugText("m_kLookAtObjectName", m_kLookAtObjectName.GetText()));
  strings->Add(NiDebugText("m_kDrivenObjectName", m_kDrivenObjectName.GetText()));
  for (const NiEvaluatorPtr& sub : m_aspEvaluators) {
    if (sub != nullptr) sub->AddDebugStrings(strings);
  }
}
