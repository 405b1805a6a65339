#include "engine/animation/NiBSplineEvaluator.h"

#include <cstring>

#include "engine/animation/NiQuatTransform.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineEvaluator, NiEvaluator);

namespace {

using SP = NiEvaluatorSPData;

SP::SegmentKind CurveSegment(std::uint8_t kind) {
  switch (kind) {
    case NiEvaluator::EVALPOINT3CHANNEL:
      return SP::SPBBSPOINT3SEGMENT;
    case NiEvaluator::EVALROTCHANNEL:
      return SP::SPBBSROTSEGMENT;
    case NiEvaluator::EVALFLOATCHANNEL:
      return SP::SPBBSFLOATSEGMENT;
    default:
      return SP::SPBBSCOLORSEGMENT;
  }
}

SP::SegmentKind PosedSegment(std::uint8_t kind) {
  switch (kind) {
    case NiEvaluator::EVALPOINT3CHANNEL:
      return SP::SPBCUBICPOINT3SEGMENT;
    case NiEvaluator::EVALROTCHANNEL:
      return SP::SPBSLERPROTSEGMENT;
    case NiEvaluator::EVALFLOATCHANNEL:
      return SP::SPBCUBICFLOATSEGMENT;
    default:
      return SP::SPBLINEARCOLORSEGMENT;
  }
}

// The B-spline segments share their layout up to the value type: header,
// basis reference, then four values of the channel's dimension.
struct SegmentView {
  std::int16_t* m_psLOD;
  std::uint16_t* m_pusOutput;
  NiBSplineBasisData** m_ppkBasis;
  float* m_pfValues;
};

SegmentView ViewOf(void* segment, SP::SegmentKind kind) {
  switch (kind) {
    case SP::SPBBSFLOATSEGMENT: {
      auto* s = static_cast<SP::BSplineFloatSegment*>(segment);
      return {&s->m_sLOD, &s->m_usOutputIndex, &s->m_pkBasis, s->m_akValue};
    }
    case SP::SPBBSPOINT3SEGMENT: {
      auto* s = static_cast<SP::BSplinePoint3Segment*>(segment);
      return {&s->m_sLOD, &s->m_usOutputIndex, &s->m_pkBasis, &s->m_akValue[0].x};
    }
    case SP::SPBBSCOLORSEGMENT: {
      auto* s = static_cast<SP::BSplineColorSegment*>(segment);
      return {&s->m_sLOD, &s->m_usOutputIndex, &s->m_pkBasis, &s->m_akValue[0].r};
    }
    default: {
      auto* s = static_cast<SP::BSplineRotSegment*>(segment);
      return {&s->m_sLOD, &s->m_usOutputIndex, &s->m_pkBasis, &s->m_akValue[0].m_fW};
    }
  }
}

bool IsCurveSegment(std::uint8_t kind) {
  return kind == SP::SPBBSFLOATSEGMENT || kind == SP::SPBBSPOINT3SEGMENT || kind == SP::SPBBSCOLORSEGMENT ||
         kind == SP::SPBBSROTSEGMENT;
}

}  // namespace

std::uint32_t NiBSplineEvaluator::CurvePointCount(std::uint16_t channel) const {
  if (channel >= CurveChannelCount() || m_spData == nullptr || m_spBasisData == nullptr ||
      GetCurveHandle(channel) == INVALID_HANDLE)
    return 0;
  return m_spBasisData->GetQuantity();
}

std::uint32_t NiBSplineEvaluator::CurveStorageSize(std::uint16_t channel) const {
  return CurvePointCount(channel) * CurveDimension(channel) * (IsCompact() ? 2 : 4);
}

void NiBSplineEvaluator::SetCurveData(NiBSplineData* data, NiBSplineBasisData* basis) {
  m_spData = data;
  m_spBasisData = basis;
  SetEvalChannelTypes();
}

bool NiBSplineEvaluator::ControlPoint(std::uint16_t channel, std::uint32_t index, float* out) const {
  const std::uint32_t handle = GetCurveHandle(channel);
  const std::uint32_t dimension = CurveDimension(channel);
  if (m_spData == nullptr || handle == INVALID_HANDLE || dimension == 0 || dimension > 4) return false;
  if (IsCompact()) {
    const std::int16_t* point = m_spData->CompactControlPointAt(handle, index, dimension);
    if (point == nullptr) return false;
    const float offset = GetQuantOffset(channel), half = GetQuantHalfRange(channel);
    for (std::uint32_t j = 0; j < dimension; ++j) out[j] = offset + half * (point[j] / 32767.0f);
    return true;
  }
  const float* point = m_spData->ControlPointAt(handle, index, dimension);
  if (point == nullptr) return false;
  for (std::uint32_t j = 0; j < dimension; ++j) out[j] = point[j];
  return true;
}

bool NiBSplineEvaluator::PointsAllEqual(std::uint16_t channel) const {
  const std::uint32_t count = CurvePointCount(channel);
  const std::uint32_t handle = GetCurveHandle(channel);
  const std::uint32_t dimension = CurveDimension(channel);
  if (count == 0 || m_spData == nullptr) return false;
  for (std::uint32_t i = 1; i < count; ++i) {
    if (IsCompact()) {
      const std::int16_t* a = m_spData->CompactControlPointAt(handle, 0, dimension);
      const std::int16_t* b = m_spData->CompactControlPointAt(handle, i, dimension);
      if (a == nullptr || b == nullptr || std::memcmp(a, b, dimension * sizeof(std::int16_t)) != 0)
        return false;
    } else {
      const float* a = m_spData->ControlPointAt(handle, 0, dimension);
      const float* b = m_spData->ControlPointAt(handle, i, dimension);
      if (a == nullptr || b == nullptr) return false;
      for (std::uint32_t j = 0; j < dimension; ++j)
        if (a[j] != b[j]) return false;
    }
  }
  return true;
}

bool NiBSplineEvaluator::GetChannelPosedValue(std::uint32_t channel, void* value) const {
  if (channel >= CurveChannelCount() || !IsEvalChannelPosed(channel)) return false;
  return PosedValue(static_cast<std::uint16_t>(channel), value);
}

bool NiBSplineEvaluator::GetChannelScratchPadInfo(std::uint32_t channel, bool force, NiAVObjectPalette*,
                                                  std::uint32_t& fillSize, bool& sharedFill,
                                                  NiEvaluatorSPData::SegmentKind& kind,
                                                  NiBSplineBasisData*& basis) const {
  if (channel >= CurveChannelCount() || GetRawEvalChannelType(channel) == 0) return false;
  const auto c = static_cast<std::uint16_t>(channel);
  sharedFill = false;
  if (IsEvalChannelPosed(channel)) {
    if (!force && !AlwaysUpdate()) return false;
    fillSize = 0;
    kind = PosedSegment(ChannelKind(c));
    basis = nullptr;
    return true;
  }
  if (CurvePointCount(c) == 0) return false;
  fillSize = sizeof(FillData);
  kind = CurveSegment(ChannelKind(c));
  basis = m_spBasisData;
  return true;
}

bool NiBSplineEvaluator::InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record,
                                                   NiBSplineBasisData* basis, bool, NiAVObjectPalette*,
                                                   std::uint32_t handle) const {
  if (channel >= CurveChannelCount() || record == nullptr || record->m_pvSegment == nullptr ||
      GetRawEvalChannelType(channel) == 0)
    return false;
  const auto c = static_cast<std::uint16_t>(channel);
  if (IsEvalChannelPosed(channel)) {
    alignas(16) float value[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (!PosedValue(c, value)) return false;
    record->WriteConstantSegment(PosedSegment(ChannelKind(c)), OutputIndex(handle), value);
    return true;
  }
  if (record->m_pvFillData == nullptr || basis == nullptr || CurvePointCount(c) == 0) return false;
  auto* fill = static_cast<FillData*>(record->m_pvFillData);
  *fill = FillData();
  fill->m_uiHandle = GetCurveHandle(c);
  fill->m_fStartTime = m_fStartTime;
  fill->m_fInvDeltaTime = m_fEndTime != m_fStartTime ? 1.0f / (m_fEndTime - m_fStartTime) : 0.0f;
  fill->m_pkData = m_spData;
  fill->m_ucDimension = static_cast<std::uint8_t>(CurveDimension(c));
  fill->m_bCompact = IsCompact();
  fill->m_fOffset = GetQuantOffset(c);
  fill->m_fHalfRange = GetQuantHalfRange(c);
  const SP::SegmentKind kind = CurveSegment(ChannelKind(c));
  record->m_ucSegmentKind = kind;
  const SegmentView view = ViewOf(record->m_pvSegment, kind);
  *view.m_psLOD = record->m_sLOD;
  *view.m_pusOutput = OutputIndex(handle);
  *view.m_ppkBasis = basis;
  for (std::uint32_t k = 0; k < 4u * fill->m_ucDimension; ++k) view.m_pfValues[k] = 0.0f;
  record->m_pfnFill = &BSplineFill;
  return true;
}

bool NiBSplineEvaluator::BSplineFill(float time, NiEvaluatorSPData* record) {
  if (record == nullptr || record->m_pvFillData == nullptr || !IsCurveSegment(record->m_ucSegmentKind))
    return false;
  auto* fill = static_cast<FillData*>(record->m_pvFillData);
  const SegmentView view = ViewOf(record->m_pvSegment, static_cast<SP::SegmentKind>(record->m_ucSegmentKind));
  NiBSplineBasisData* basis = *view.m_ppkBasis;
  if (basis == nullptr || fill->m_pkData == nullptr) return false;
  const float t = (time - fill->m_fStartTime) * fill->m_fInvDeltaTime;
  std::int32_t min = 0, max = 0;
  basis->ComputeWeights(t, min, max);
  if (min != fill->m_iCachedMin) {
    const std::uint32_t dimension = fill->m_ucDimension;
    for (std::uint32_t k = 0; k < 4; ++k) {
      const auto index = static_cast<std::uint32_t>(min) + k;
      float* out = view.m_pfValues + k * dimension;
      if (fill->m_bCompact) {
        const std::int16_t* point = fill->m_pkData->CompactControlPointAt(fill->m_uiHandle, index, dimension);
        if (point == nullptr) return false;
        for (std::uint32_t j = 0; j < dimension; ++j)
          out[j] = fill->m_fOffset + fill->m_fHalfRange * (point[j] / 32767.0f);
      } else {
        const float* point = fill->m_pkData->ControlPointAt(fill->m_uiHandle, index, dimension);
        if (point == nullptr) return false;
        for (std::uint32_t j = 0; j < dimension; ++j) out[j] = point[j];
      }
    }
    fill->m_iCachedMin = min;
  }
  record->m_fSegmentStart = record->m_fSegmentEnd = time;
  return true;
}

bool NiBSplineEvaluator::UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                                       void* value) const {
  if (channel >= CurveChannelCount() || GetRawEvalChannelType(channel) == 0 || record == nullptr)
    return false;
  if (!record->EnsureSegment(time)) return false;
  if (!IsCurveSegment(record->m_ucSegmentKind)) return record->EvaluateSegment(time, value);
  const auto* fill = static_cast<const FillData*>(record->m_pvFillData);
  const SegmentView view = ViewOf(record->m_pvSegment, static_cast<SP::SegmentKind>(record->m_ucSegmentKind));
  NiBSplineBasisData* basis = *view.m_ppkBasis;
  if (fill == nullptr || basis == nullptr) return false;
  std::int32_t min = 0, max = 0;
  const float* weights = basis->ComputeWeights((time - fill->m_fStartTime) * fill->m_fInvDeltaTime, min, max);
  const std::uint32_t dimension = fill->m_ucDimension;
  float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  for (std::uint32_t k = 0; k < 4; ++k)
    for (std::uint32_t j = 0; j < dimension; ++j) sum[j] += weights[k] * view.m_pfValues[k * dimension + j];
  if (record->m_ucSegmentKind == SP::SPBBSROTSEGMENT) {
    *static_cast<NiQuaternion*>(value) =
        NiQuatTransform::Normalized(NiQuaternion(sum[0], sum[1], sum[2], sum[3]));
    return true;
  }
  std::memcpy(value, sum, dimension * sizeof(float));
  return true;
}

void NiBSplineEvaluator::GetActiveTimeRange(float& begin, float& end) const {
  if (m_fStartTime == 3.4028235e38f && m_fEndTime == -3.4028235e38f) {
    begin = end = 0.0f;
    return;
  }
  begin = m_fStartTime;
  end = m_fEndTime;
}

NiEvaluator* NiBSplineEvaluator::GetSequenceEvaluator(float, float) { return nullptr; }

void NiBSplineEvaluator::SanitizeChannelTypes() {
  for (std::uint16_t c = 0; c < 3; ++c) {
    const std::uint8_t stored = GetRawEvalChannelType(c);
    if (c >= CurveChannelCount() || (stored & 0xBF) != ChannelKind(c)) SetRawEvalChannelType(c, 0);
  }
}

void NiBSplineEvaluator::CopyMembers(NiBSplineEvaluator* copy, NiCloneContext& context) const {
  NiEvaluator::CopyMembers(copy, context);
  copy->m_fStartTime = m_fStartTime;
  copy->m_fEndTime = m_fEndTime;
  copy->m_spData = m_spData;
  if (m_spBasisData != nullptr)
    copy->m_spBasisData = static_cast<NiBSplineBasisData*>(m_spBasisData->FindOrCreateCopy(context));
}

void NiBSplineEvaluator::LoadBinary(NiObjectStream& stream) {
  NiEvaluator::LoadBinary(stream);
  stream.ReadValue(m_fStartTime);
  stream.ReadValue(m_fEndTime);
  m_spData = stream.ReadAndResolveLinkAs<NiBSplineData>();
  m_spBasisData = stream.ReadAndResolveLinkAs<NiBSplineBasisData>();
}

bool NiBSplineEvaluator::RegisterForSave(NiObjectStream& stream) {
  if (!NiEvaluator::RegisterForSave(stream)) return false;
  if (m_spData != nullptr) m_spData->RegisterForSave(stream);
  if (m_spBasisData != nullptr) m_spBasisData->RegisterForSave(stream);
  return true;
}

void NiBSplineEvaluator::SaveBinary(NiObjectStream& stream) {
  NiEvaluator::SaveBinary(stream);
  stream.WriteValue(m_fStartTime);
  stream.WriteValue(m_fEndTime);
  stream.WriteLinkID(m_spData);
  stream.WriteLinkID(m_spBasisData);
}

bool NiBSplineEvaluator::IsEqualTo(const NiObject* other) const {
  if (!NiEvaluator::IsEqualTo(other)) return false;
  const auto* evaluator = static_cast<const NiBSplineEvaluator*>(other);
  if (m_fStartTime != evaluator->m_fStartTime || m_fEndTime != evaluator->m_fEndTime) return false;
  if ((m_spData == nullptr) != (evaluator->m_spData == nullptr)) return false;
  if (m_spData != nullptr && !m_spData->IsEqualTo(evaluator->m_spData)) return false;
  if ((m_spBasisData == nullptr) != (evaluator->m_spBasisData == nullptr)) return false;
  return m_spBasisData == nullptr || m_spBasisData->IsEqualTo(evaluator->m_spBasisData);
}

void NiBSplineEvaluator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiEvaluator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader(GetTypeRecord()->GetName()));
  strings->Add(NiDebugFloat("m_fStartTime", m_fStartTime));
  strings->Add(NiDebugFloat("m_fEndTime", m_fEndTime));
  if (m_spData != nullptr) m_spData->AddDebugStrings(strings);
  if (m_spBasisData != nullptr) m_spBasisData->AddDebugStrings(strings);
}
