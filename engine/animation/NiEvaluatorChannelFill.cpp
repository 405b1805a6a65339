#include "engine/animation/NiEvaluatorChannelFill.h"

#include "engine/animation/NiBoolTimelineInterpolator.h"
#include "engine/animation/NiKeySearch.h"

namespace {

using SP = NiEvaluatorSPData;

void SetSpan(SP* record, SP::SegmentHeader& header, float start, float end) {
  header.m_fStartTime = start;
  header.m_fInvDeltaTime = end != start ? 1.0f / (end - start) : 0.0f;
  record->m_fSegmentStart = start;
  record->m_fSegmentEnd = end;
}

void InitHeader(SP::SegmentHeader& header, std::int16_t lod, std::uint16_t output) {
  header.m_sLOD = lod;
  header.m_usOutputIndex = output;
  header.m_fStartTime = 0.0f;
  header.m_fInvDeltaTime = 0.0f;
}

}  // namespace

bool NiEvaluatorChannelFill::GetKeyedChannelInfo(NiKeyContent content, NiKeyType type,
                                                 std::uint32_t& fillSize,
                                                 NiEvaluatorSPData::SegmentKind& kind) {
  fillSize = sizeof(KeyFillData);
  switch (content) {
    case KEY_FLOAT:
      kind = SP::SPBCUBICFLOATSEGMENT;
      return true;
    case KEY_POS:
      kind = SP::SPBCUBICPOINT3SEGMENT;
      return true;
    case KEY_COLOR:
      kind = SP::SPBLINEARCOLORSEGMENT;
      return true;
    case KEY_ROT:
      if (type == INTERP_EULER) {
        fillSize = sizeof(EulerFillData);
        kind = SP::SPBSLERPROTSEGMENT;
      } else {
        kind = type == INTERP_BEZIER || type == INTERP_TCB ? SP::SPBSQUADROTSEGMENT : SP::SPBSLERPROTSEGMENT;
      }
      return true;
    default:
      return false;
  }
}

bool NiEvaluatorChannelFill::InitKeyedChannel(NiEvaluatorSPData* record, NiKeyContent content, NiKey* keys,
                                              std::uint32_t count, NiKeyType type, std::uint8_t stride,
                                              std::uint16_t outputIndex) {
  if (record == nullptr || record->m_pvFillData == nullptr || record->m_pvSegment == nullptr ||
      keys == nullptr || count == 0)
    return false;
  std::uint32_t fillSize = 0;
  SP::SegmentKind kind = SP::SPBNONE;
  if (!GetKeyedChannelInfo(content, type, fillSize, kind)) return false;
  record->m_ucSegmentKind = kind;
  if (type == INTERP_STEP) record->m_ucFlags |= SP::FLAG_STEP_REFILL;
  auto* header = static_cast<SP::SegmentHeader*>(record->m_pvSegment);
  InitHeader(*header, record->m_sLOD, outputIndex);
  if (content == KEY_ROT && type == INTERP_EULER) {
    auto* fill = static_cast<EulerFillData*>(record->m_pvFillData);
    const auto* euler = static_cast<const NiKeyRotEuler*>(keys);
    for (int a = 0; a < 3; ++a) {
      fill->m_afSpanStart[a] = 3.4028235e38f;
      fill->m_afSpanEnd[a] = -3.4028235e38f;
      const NiEulerAxis& axis = euler->m_akAxis[a];
      fill->m_akAxis[a] = {0, axis.m_uiNumKeys, axis.m_pkKeys, axis.m_eType, axis.m_ucKeySize};
      InitHeader(fill->m_akSegment[a].m_kHeader, record->m_sLOD, 0xFFFF);
      fill->m_akSegment[a].m_fValue0 = fill->m_akSegment[a].m_fOutTangent0 = 0.0f;
      fill->m_akSegment[a].m_fA0 = fill->m_akSegment[a].m_fB0 = 0.0f;
    }
    record->m_pfnFill = &EulerFill;
    return true;
  }
  auto* fill = static_cast<KeyFillData*>(record->m_pvFillData);
  *fill = {0, count, keys, type, stride};
  switch (content) {
    case KEY_FLOAT:
      record->m_pfnFill = &FloatFill;
      break;
    case KEY_POS:
      record->m_pfnFill = &Point3Fill;
      break;
    case KEY_COLOR:
      record->m_pfnFill = &ColorFill;
      break;
    default:
      if (kind == SP::SPBSQUADROTSEGMENT) {
        record->m_ucFlags |= SP::FLAG_SQUAD;
        record->m_pfnFill = &SquadFill;
      } else {
        record->m_pfnFill = &SlerpFill;
      }
      break;
  }
  return true;
}

bool NiEvaluatorChannelFill::FloatFill(float time, NiEvaluatorSPData* record) {
  auto* fill = static_cast<KeyFillData*>(record->m_pvFillData);
  auto* seg = static_cast<SP::CubicFloatSegment*>(record->m_pvSegment);
  float start = 0.0f, end = 0.0f, terms[4];
  NiKeySearch::SegmentAt(time, fill->m_pkKeys, fill->m_eType, fill->m_uiNumKeys, fill->m_uiLastIndex,
                         fill->m_ucKeySize, start, end, terms);
  seg->m_fValue0 = terms[0];
  seg->m_fOutTangent0 = terms[1];
  seg->m_fA0 = terms[2];
  seg->m_fB0 = terms[3];
  SetSpan(record, seg->m_kHeader, start, end);
  return true;
}

bool NiEvaluatorChannelFill::Point3Fill(float time, NiEvaluatorSPData* record) {
  auto* fill = static_cast<KeyFillData*>(record->m_pvFillData);
  auto* seg = static_cast<SP::CubicPoint3Segment*>(record->m_pvSegment);
  float start = 0.0f, end = 0.0f;
  NiPoint3 terms[4];
  NiKeySearch::SegmentAt(time, fill->m_pkKeys, fill->m_eType, fill->m_uiNumKeys, fill->m_uiLastIndex,
                         fill->m_ucKeySize, start, end, terms);
  seg->m_kValue0 = terms[0];
  seg->m_kOutTangent0 = terms[1];
  seg->m_kA0 = terms[2];
  seg->m_kB0 = terms[3];
  SetSpan(record, seg->m_kHeader, start, end);
  return true;
}

bool NiEvaluatorChannelFill::ColorFill(float time, NiEvaluatorSPData* record) {
  auto* fill = static_cast<KeyFillData*>(record->m_pvFillData);
  auto* seg = static_cast<SP::LinearColorSegment*>(record->m_pvSegment);
  float start = 0.0f, end = 0.0f;
  NiColorA terms[4];
  NiKeySearch::SegmentAt(time, fill->m_pkKeys, fill->m_eType, fill->m_uiNumKeys, fill->m_uiLastIndex,
                         fill->m_ucKeySize, start, end, terms);
  seg->m_kValue0 = terms[0];
  seg->m_kOutTangent0 = terms[1];
  SetSpan(record, seg->m_kHeader, start, end);
  return true;
}

bool NiEvaluatorChannelFill::SlerpFill(float time, NiEvaluatorSPData* record) {
  auto* fill = static_cast<KeyFillData*>(record->m_pvFillData);
  auto* seg = static_cast<SP::SlerpRotSegment*>(record->m_pvSegment);
  float start = 0.0f, end = 0.0f;
  NiQuaternion terms[4];
  NiKeySearch::SegmentAt(time, fill->m_pkKeys, fill->m_eType, fill->m_uiNumKeys, fill->m_uiLastIndex,
                         fill->m_ucKeySize, start, end, terms);
  seg->m_kQuat0 = terms[0];
  seg->m_kQuat1 = terms[1];
  SetSpan(record, seg->m_kHeader, start, end);
  return true;
}

bool NiEvaluatorChannelFill::SquadFill(float time, NiEvaluatorSPData* record) {
  auto* fill = static_cast<KeyFillData*>(record->m_pvFillData);
  auto* seg = static_cast<SP::SquadRotSegment*>(record->m_pvSegment);
  float start = 0.0f, end = 0.0f;
  NiQuaternion terms[4];
  NiKeySearch::SegmentAt(time, fill->m_pkKeys, fill->m_eType, fill->m_uiNumKeys, fill->m_uiLastIndex,
                         fill->m_ucKeySize, start, end, terms);
  seg->m_kBaseSeg.m_kQuat0 = terms[0];
  seg->m_kBaseSeg.m_kQuat1 = terms[1];
  seg->m_kOutQuat0 = terms[2];
  seg->m_kInQuat1 = terms[3];
  SetSpan(record, seg->m_kBaseSeg.m_kHeader, start, end);
  return true;
}

bool NiEvaluatorChannelFill::EulerFill(float time, NiEvaluatorSPData* record) {
  auto* fill = static_cast<EulerFillData*>(record->m_pvFillData);
  float angles[3] = {0.0f, 0.0f, 0.0f};
  for (int a = 0; a < 3; ++a) {
    KeyFillData& axis = fill->m_akAxis[a];
    if (axis.m_uiNumKeys == 0 || axis.m_pkKeys == nullptr) continue;
    SP::CubicFloatSegment& seg = fill->m_akSegment[a];
    if (time > fill->m_afSpanEnd[a] || time < fill->m_afSpanStart[a]) {
      float start = 0.0f, end = 0.0f, terms[4];
      NiKeySearch::SegmentAt(time, axis.m_pkKeys, axis.m_eType, axis.m_uiNumKeys, axis.m_uiLastIndex,
                             axis.m_ucKeySize, start, end, terms);
      seg.m_fValue0 = terms[0];
      seg.m_fOutTangent0 = terms[1];
      seg.m_fA0 = terms[2];
      seg.m_fB0 = terms[3];
      seg.m_kHeader.m_fStartTime = start;
      seg.m_kHeader.m_fInvDeltaTime = end != start ? 1.0f / (end - start) : 0.0f;
      fill->m_afSpanStart[a] = start;
      fill->m_afSpanEnd[a] = end;
    }
    const float u = (time - seg.m_kHeader.m_fStartTime) * seg.m_kHeader.m_fInvDeltaTime;
    angles[a] = seg.m_fValue0 + u * (seg.m_fOutTangent0 + u * (seg.m_fA0 + u * seg.m_fB0));
  }
  auto* seg = static_cast<SP::SlerpRotSegment*>(record->m_pvSegment);
  seg->m_kQuat0 = seg->m_kQuat1 = NiKeySearch::EulerToQuaternion(angles[0], angles[1], angles[2]);
  seg->m_kHeader.m_fStartTime = time;
  seg->m_kHeader.m_fInvDeltaTime = 0.0f;
  record->m_fSegmentStart = record->m_fSegmentEnd = time;
  return true;
}

bool NiEvaluatorChannelFill::InitBoolChannel(NiEvaluatorSPData* record, NiKey* keys, std::uint32_t count,
                                             NiKeyType type, std::uint8_t stride, std::uint16_t outputIndex,
                                             bool timeline) {
  if (record == nullptr || record->m_pvFillData == nullptr || record->m_pvSegment == nullptr ||
      keys == nullptr || count == 0)
    return false;
  record->m_ucSegmentKind = SP::SPBCONSTANTBOOLSEGMENT;
  if (type == INTERP_STEP) record->m_ucFlags |= SP::FLAG_STEP_REFILL;
  auto* seg = static_cast<SP::ConstantBoolSegment*>(record->m_pvSegment);
  seg->m_sLOD = record->m_sLOD;
  seg->m_usOutputIndex = outputIndex;
  seg->m_fValue0 = 0.0f;
  if (timeline) {
    auto* fill = static_cast<BoolTimelineFillData*>(record->m_pvFillData);
    fill->m_kKeys = {0, count, keys, type, stride};
    fill->m_uiPreviousIdx = 0;
    fill->m_ucPreviousValue = 0;
    record->m_pfnFill = &BoolTimelineFill;
  } else {
    *static_cast<KeyFillData*>(record->m_pvFillData) = {0, count, keys, type, stride};
    record->m_pfnFill = &BoolFill;
  }
  return true;
}

bool NiEvaluatorChannelFill::BoolFill(float time, NiEvaluatorSPData* record) {
  auto* fill = static_cast<KeyFillData*>(record->m_pvFillData);
  auto* seg = static_cast<SP::ConstantBoolSegment*>(record->m_pvSegment);
  float start = 0.0f, end = 0.0f, terms[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  NiKeySearch::SegmentAtBool(time, fill->m_pkKeys, fill->m_eType, fill->m_uiNumKeys, fill->m_uiLastIndex,
                             fill->m_ucKeySize, start, end, terms);
  seg->m_fValue0 = terms[0] >= 0.5f ? 1.0f : 0.0f;
  record->m_fSegmentStart = start;
  record->m_fSegmentEnd = end;
  return true;
}

bool NiEvaluatorChannelFill::BoolTimelineFill(float time, NiEvaluatorSPData* record) {
  auto* fill = static_cast<BoolTimelineFillData*>(record->m_pvFillData);
  KeyFillData& keys = fill->m_kKeys;
  auto* seg = static_cast<SP::ConstantBoolSegment*>(record->m_pvSegment);
  const std::uint32_t previous = keys.m_uiLastIndex;
  float start = 0.0f, end = 0.0f, terms[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  NiKeySearch::SegmentAtBool(time, keys.m_pkKeys, keys.m_eType, keys.m_uiNumKeys, keys.m_uiLastIndex,
                             keys.m_ucKeySize, start, end, terms);
  const std::uint8_t raw = terms[0] >= 0.5f ? 1 : 0;
  std::uint8_t value = raw;
  if (raw == fill->m_ucPreviousValue &&
      NiBoolTimelineInterpolator::PassedOpposite(keys.m_pkKeys, keys.m_uiNumKeys, keys.m_ucKeySize, previous,
                                                 keys.m_uiLastIndex, raw))
    value = raw != 0 ? 0 : 1;
  fill->m_uiPreviousIdx = previous;
  fill->m_ucPreviousValue = raw;
  seg->m_fValue0 = value != 0 ? 1.0f : 0.0f;
  if (value == raw) {
    record->m_fSegmentStart = start;
    record->m_fSegmentEnd = end;
  } else {
    record->m_fSegmentStart = record->m_fSegmentEnd = time;
  }
  return true;
}
