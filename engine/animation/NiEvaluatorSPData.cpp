#include "engine/animation/NiEvaluatorSPData.h"

#include "engine/animation/NiBSplineBasisData.h"

std::uint32_t NiEvaluatorSPData::ItemSize(std::uint32_t kind) {
  switch (kind) {
    case SPBEVALUATORSPDATA:
      return sizeof(NiEvaluatorSPData);
    case SPBBASISDATA:
      return sizeof(NiBSplineBasisData);
    case SPBLINEARCOLORSEGMENT:
      return sizeof(LinearColorSegment);
    case SPBBSCOLORSEGMENT:
      return sizeof(BSplineColorSegment);
    case SPBCONSTANTBOOLSEGMENT:
      return sizeof(ConstantBoolSegment);
    case SPBCUBICFLOATSEGMENT:
      return sizeof(CubicFloatSegment);
    case SPBBSFLOATSEGMENT:
      return sizeof(BSplineFloatSegment);
    case SPBCUBICPOINT3SEGMENT:
      return sizeof(CubicPoint3Segment);
    case SPBBSPOINT3SEGMENT:
      return sizeof(BSplinePoint3Segment);
    case SPBSLERPROTSEGMENT:
      return sizeof(SlerpRotSegment);
    case SPBSQUADROTSEGMENT:
      return sizeof(SquadRotSegment);
    case SPBBSROTSEGMENT:
      return sizeof(BSplineRotSegment);
    default:
      return 0;
  }
}

void NiEvaluatorSPData::WriteConstantSegment(SegmentKind kind, std::uint16_t outputIndex, const void* value) {
  m_ucSegmentKind = kind;
  m_fSegmentStart = 0.0f;
  m_fSegmentEnd = 3.4028235e38f;
  m_pfnFill = nullptr;
  const SegmentHeader header{m_sLOD, outputIndex, 0.0f, 0.0f};
  switch (kind) {
    case SPBLINEARCOLORSEGMENT: {
      auto* seg = static_cast<LinearColorSegment*>(m_pvSegment);
      seg->m_kHeader = header;
      seg->m_kValue0 = *static_cast<const NiColorA*>(value);
      seg->m_kOutTangent0 = NiColorA(0.0f, 0.0f, 0.0f, 0.0f);
      break;
    }
    case SPBCONSTANTBOOLSEGMENT: {
      auto* seg = static_cast<ConstantBoolSegment*>(m_pvSegment);
      seg->m_sLOD = m_sLOD;
      seg->m_usOutputIndex = outputIndex;
      seg->m_fValue0 = *static_cast<const float*>(value);
      break;
    }
    case SPBCUBICFLOATSEGMENT: {
      auto* seg = static_cast<CubicFloatSegment*>(m_pvSegment);
      seg->m_kHeader = header;
      seg->m_fValue0 = *static_cast<const float*>(value);
      seg->m_fOutTangent0 = seg->m_fA0 = seg->m_fB0 = 0.0f;
      break;
    }
    case SPBCUBICPOINT3SEGMENT: {
      auto* seg = static_cast<CubicPoint3Segment*>(m_pvSegment);
      seg->m_kHeader = header;
      seg->m_kValue0 = *static_cast<const NiPoint3*>(value);
      seg->m_kOutTangent0 = seg->m_kA0 = seg->m_kB0 = NiPoint3(0.0f, 0.0f, 0.0f);
      break;
    }
    case SPBSLERPROTSEGMENT:
    case SPBSQUADROTSEGMENT: {
      auto* seg = static_cast<SlerpRotSegment*>(m_pvSegment);
      seg->m_kHeader = header;
      seg->m_kQuat0 = seg->m_kQuat1 = *static_cast<const NiQuaternion*>(value);
      if (kind == SPBSQUADROTSEGMENT) {
        auto* squad = static_cast<SquadRotSegment*>(m_pvSegment);
        squad->m_kOutQuat0 = squad->m_kInQuat1 = seg->m_kQuat0;
      }
      break;
    }
    default:
      break;
  }
}

bool NiEvaluatorSPData::EvaluateSegment(float time, void* value) const {
  if (m_pvSegment == nullptr) return false;
  switch (m_ucSegmentKind) {
    case SPBLINEARCOLORSEGMENT: {
      const auto* seg = static_cast<const LinearColorSegment*>(m_pvSegment);
      const float u = (time - seg->m_kHeader.m_fStartTime) * seg->m_kHeader.m_fInvDeltaTime;
      const NiColorA& v = seg->m_kValue0;
      const NiColorA& d = seg->m_kOutTangent0;
      *static_cast<NiColorA*>(value) = NiColorA(v.r + u * d.r, v.g + u * d.g, v.b + u * d.b, v.a + u * d.a);
      return true;
    }
    case SPBCONSTANTBOOLSEGMENT:
      *static_cast<float*>(value) = static_cast<const ConstantBoolSegment*>(m_pvSegment)->m_fValue0;
      return true;
    case SPBCUBICFLOATSEGMENT: {
      const auto* seg = static_cast<const CubicFloatSegment*>(m_pvSegment);
      const float u = (time - seg->m_kHeader.m_fStartTime) * seg->m_kHeader.m_fInvDeltaTime;
      *static_cast<float*>(value) =
          seg->m_fValue0 + u * (seg->m_fOutTangent0 + u * (seg->m_fA0 + u * seg->m_fB0));
      return true;
    }
    case SPBCUBICPOINT3SEGMENT: {
      const auto* seg = static_cast<const CubicPoint3Segment*>(m_pvSegment);
      const float u = (time - seg->m_kHeader.m_fStartTime) * seg->m_kHeader.m_fInvDeltaTime;
      *static_cast<NiPoint3*>(value) =
          seg->m_kValue0 + (seg->m_kOutTangent0 + (seg->m_kA0 + seg->m_kB0 * u) * u) * u;
      return true;
    }
    case SPBSLERPROTSEGMENT:
    case SPBSQUADROTSEGMENT: {
      const auto* seg = static_cast<const SlerpRotSegment*>(m_pvSegment);
      const float u = (time - seg->m_kHeader.m_fStartTime) * seg->m_kHeader.m_fInvDeltaTime;
      if ((m_ucFlags & FLAG_SQUAD) != 0 && m_ucSegmentKind == SPBSQUADROTSEGMENT) {
        const auto* squad = static_cast<const SquadRotSegment*>(m_pvSegment);
        *static_cast<NiQuaternion*>(value) =
            NiQuaternion::Squad(u, seg->m_kQuat0, squad->m_kOutQuat0, squad->m_kInQuat1, seg->m_kQuat1);
      } else if (u == 0.0f) {
        *static_cast<NiQuaternion*>(value) = seg->m_kQuat0;
      } else {
        *static_cast<NiQuaternion*>(value) = NiQuaternion::Slerp(u, seg->m_kQuat0, seg->m_kQuat1);
      }
      return true;
    }
    default:
      return false;
  }
}
