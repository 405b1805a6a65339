#include "engine/animation/NiBSplineInterpolator.h"

#include <cmath>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineInterpolator, NiInterpolator);

void NiBSplineInterpolator::GetActiveTimeRange(float& begin, float& end) const {
  if (m_fStartTime == 3.4028235e38f && m_fEndTime == -3.4028235e38f) {
    begin = end = 0.0f;
    return;
  }
  begin = m_fStartTime;
  end = m_fEndTime;
}

NiInterpolator* NiBSplineInterpolator::GetSequenceInterpolator(float, float) { return nullptr; }

std::uint32_t NiBSplineInterpolator::CurvePointCount(std::uint16_t channel) const {
  if (channel >= CurveChannelCount() || m_spData == nullptr || m_spBasisData == nullptr ||
      GetCurveHandle(channel) == INVALID_HANDLE)
    return 0;
  return m_spBasisData->GetQuantity();
}

bool NiBSplineInterpolator::IsChannelConstant(std::uint16_t channel) const {
  return channel == 0 && CurvePointCount(0) == 0;
}

std::uint32_t NiBSplineInterpolator::CurveStorageSize(std::uint16_t channel) const {
  return CurvePointCount(channel) * CurveDimension(channel) * (IsCompact() ? 2 : 4);
}

float NiBSplineInterpolator::CurveParameter(float time) const {
  // An empty range maps every time to the start, as the evaluators do.
  if (m_fEndTime == m_fStartTime) return 0.0f;
  const float u = (time - m_fStartTime) / (m_fEndTime - m_fStartTime);
  return std::isfinite(u) ? u : 0.0f;
}

bool NiBSplineInterpolator::EvaluateChannel(std::uint16_t channel, float u, float* out) const {
  const std::uint32_t handle = GetCurveHandle(channel);
  if (handle == INVALID_HANDLE || m_spData == nullptr || m_spBasisData == nullptr) return false;
  const std::uint32_t dimension = CurveDimension(channel);
  if (IsCompact()) {
    return m_spData->EvaluateCompactCurve(u, out, dimension, m_spBasisData, handle, GetQuantOffset(channel),
                                          GetQuantHalfRange(channel));
  }
  return m_spData->EvaluateCurve(u, out, dimension, m_spBasisData, handle);
}

void NiBSplineInterpolator::CopyMembers(NiBSplineInterpolator* copy, NiCloneContext& context) {
  RegisterCopy(context, copy);
  copy->m_fStartTime = m_fStartTime;
  copy->m_fEndTime = m_fEndTime;
  copy->m_spData = m_spData;
  if (m_spBasisData != nullptr)
    copy->m_spBasisData = static_cast<NiBSplineBasisData*>(m_spBasisData->FindOrCreateCopy(context));
}

void NiBSplineInterpolator::LoadBinary(NiObjectStream& stream) {
  NiInterpolator::LoadBinary(stream);
  stream.ReadValue(m_fStartTime);
  stream.ReadValue(m_fEndTime);
  m_spData = stream.ReadAndResolveLinkAs<NiBSplineData>();
  m_spBasisData = stream.ReadAndResolveLinkAs<NiBSplineBasisData>();
}

bool NiBSplineInterpolator::RegisterForSave(NiObjectStream& stream) {
  if (!NiInterpolator::RegisterForSave(stream)) return false;
  if (m_spData != nullptr) m_spData->RegisterForSave(stream);
  if (m_spBasisData != nullptr) m_spBasisData->RegisterForSave(stream);
  return true;
}

void NiBSplineInterpolator::SaveBinary(NiObjectStream& stream) {
  NiInterpolator::SaveBinary(stream);
  stream.WriteValue(m_fStartTime);
  stream.WriteValue(m_fEndTime);
  stream.WriteLinkID(m_spData);
  stream.WriteLinkID(m_spBasisData);
}

bool NiBSplineInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiInterpolator::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiBSplineInterpolator*>(other);
  if (m_fStartTime != b->m_fStartTime || m_fEndTime != b->m_fEndTime) return false;
  if ((m_spData == nullptr) != (b->m_spData == nullptr)) return false;
  if (m_spData != nullptr && !m_spData->IsEqualTo(b->m_spData)) return false;
  if ((m_spBasisData == nullptr) != (b->m_spBasisData == nullptr)) return false;
  return m_spBasisData == nullptr || m_spBasisData->IsEqualTo(b->m_spBasisData);
}

void NiBSplineInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplineInterpolator"));
  strings->Add(NiDebugFloat("m_fStartTime", m_fStartTime));
  strings->Add(NiDebugFloat("m_fEndTime", m_fEndTime));
  if (m_spData != nullptr) m_spData->AddDebugStrings(strings);
  if (m_spBasisData != nullptr) m_spBasisData->AddDebugStrings(strings);
}
