#include "engine/animation/NiPathInterpolator.h"

#include <cmath>

#include "engine/animation/NiKeySearch.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiPathInterpolator, NiKeyBasedInterpolator);

namespace {

constexpr float kGaussNodes[5] = {0.046910077f, 0.23076534f, 0.5f, 0.76923466f, 0.9530899f};
constexpr float kGaussWeights[5] = {0.11846344f, 0.23931433f, 0.28444445f, 0.23931433f, 0.11846344f};
constexpr int kMaxNewtonSteps = 32;
constexpr float kNewtonTolerance = 0.0001f;

NiMatrix3 Columns(const NiPoint3& a, const NiPoint3& b, const NiPoint3& c) {
  return NiMatrix3::FromColumns(a, b, c);
}

}  // namespace

NiObject* NiPathInterpolator::CreateObject(const char**, std::uint32_t) { return new NiPathInterpolator; }

NiPathInterpolator::~NiPathInterpolator() { delete[] m_pfPartialLength; }

void NiPathInterpolator::SetFlag(std::uint16_t mask, bool on) {
  m_uFlags = static_cast<std::uint16_t>(on ? (m_uFlags | mask) : (m_uFlags & ~mask));
}

void NiPathInterpolator::DataChanged() {
  delete[] m_pfPartialLength;
  m_pfPartialLength = nullptr;
  m_uiPartialCount = 0;
  m_fTotalLength = -1.0f;
  m_uiLastPathIdx = 0;
  m_uiLastPctIdx = 0;
  SetFlag(ARC_LENGTHS_DIRTY, true);
  m_fMaxCurvature = 0.0f;
  const std::uint32_t count = PathCount();
  if (count > 0) {
    const NiKeyType type = m_spPathData->GetType();
    if (NiKeyOps::IsKnown(KEY_POS, type)) {
      const auto maxCurvature = NiKeyOps::ms_apfnMaxCurvature[NiKeyOps::Index(KEY_POS, type)];
      if (maxCurvature != nullptr) m_fMaxCurvature = maxCurvature(m_spPathData->GetAnim(), count);
    }
  }
  if ((m_uFlags & CONSTANT_VELOCITY) != 0) BuildArcLengths();
}

void NiPathInterpolator::SetPathData(NiPosData* data) {
  m_spPathData = data;
  DataChanged();
}

void NiPathInterpolator::SetPercentData(NiFloatData* data) {
  m_spPercentData = data;
  m_uiLastPctIdx = 0;
}

float NiPathInterpolator::SegmentSpeed(std::uint32_t start, float u) const {
  const NiKeyType type = m_spPathData->GetType();
  if (!NiKeyOps::IsKnown(KEY_POS, type)) return 0.0f;
  const auto d1 = NiKeyOps::ms_apfnInterpolateD1[NiKeyOps::Index(KEY_POS, type)];
  if (d1 == nullptr) return 0.0f;
  NiPoint3 derivative(0.0f, 0.0f, 0.0f);
  d1(u, PathKey(start), PathKey(start + 1), &derivative);
  return derivative.Length();
}

float NiPathInterpolator::SegmentLength(std::uint32_t start, float fraction) const {
  float sum = 0.0f;
  for (int k = 0; k < 5; ++k) sum += kGaussWeights[k] * SegmentSpeed(start, fraction * kGaussNodes[k]);
  return fraction * sum;
}

void NiPathInterpolator::BuildArcLengths() {
  SetFlag(ARC_LENGTHS_DIRTY, false);
  if (m_fTotalLength >= 0.0f) return;
  const std::uint32_t count = PathCount();
  delete[] m_pfPartialLength;
  m_pfPartialLength = nullptr;
  m_uiPartialCount = 0;
  if (count == 0) return;
  m_pfPartialLength = new float[count];
  m_uiPartialCount = count;
  m_pfPartialLength[0] = 0.0f;
  for (std::uint32_t i = 0; i + 1 < count; ++i)
    m_pfPartialLength[i + 1] = m_pfPartialLength[i] + SegmentLength(i, 1.0f);
  m_fTotalLength = m_pfPartialLength[count - 1];
}

void NiPathInterpolator::PrepareArcLengths() {
  if ((m_uFlags & CONSTANT_VELOCITY) != 0 &&
      ((m_uFlags & ARC_LENGTHS_DIRTY) != 0 || m_pfPartialLength == nullptr))
    BuildArcLengths();
}

void NiPathInterpolator::FindSegment(float percent, std::uint32_t& start, std::uint32_t& end,
                                     float& fraction) {
  PrepareArcLengths();
  FindSegmentFrom(percent, m_uiLastPathIdx, start, end, fraction);
}

void NiPathInterpolator::FindSegmentFrom(float percent, std::uint32_t& lastSegment, std::uint32_t& start,
                                         std::uint32_t& end, float& fraction) const {
  const std::uint32_t count = PathCount();
  const std::uint32_t last = count - 1;
  float p = percent;
  if ((m_uFlags & CONSTANT_VELOCITY) != 0 && m_pfPartialLength != nullptr && m_uiPartialCount == count) {
    if (p == 0.0f) {
      start = 0, end = 1, fraction = 0.0f;
      return;
    }
    if (p < 0.0f) p = std::fmod(p, 1.0f) + 1.0f;
    if (p == 1.0f) {
      start = last - 1, end = last, fraction = 1.0f;
      return;
    }
    if (p > 1.0f) p = std::fmod(p, 1.0f);
    const float target = p * m_fTotalLength;
    std::uint32_t i = 0;
    while (i + 2 < count && !(m_pfPartialLength[i + 1] >= target)) ++i;
    const float span = m_pfPartialLength[i + 1] - m_pfPartialLength[i];
    double f = span > 0.0f ? (target - m_pfPartialLength[i]) / span : 0.0f;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
      const double d = SegmentLength(i, static_cast<float>(f)) - (target - m_pfPartialLength[i]);
      if (std::fabs(d) <= kNewtonTolerance) break;
      const double speed = SegmentSpeed(i, static_cast<float>(f));
      if (!(speed > 0.0)) break;
      f -= d / speed;
    }
    start = i, end = i + 1, fraction = static_cast<float>(f);
    lastSegment = i;
    return;
  }
  if (!(p > PathKey(0)->m_fTime)) {
    start = 0, end = 1, fraction = 0.0f;
    return;
  }
  if (!(p < PathKey(last)->m_fTime)) {
    start = last - 1, end = last, fraction = 1.0f;
    return;
  }
  // From the last segment forward, then once more from segment 0; times
  // that do not increase find nothing and give the path's start.
  std::uint32_t i = lastSegment < last ? lastSegment : 0;
  for (std::uint32_t tries = 0; tries < 2 * count; ++tries) {
    const float t0 = PathKey(i)->m_fTime;
    const float t1 = PathKey(i + 1)->m_fTime;
    if (t0 == p || (t0 < p && t1 > p)) {
      start = i, end = i + 1;
      fraction = t1 != t0 ? (p - t0) / (t1 - t0) : 0.0f;
      lastSegment = i;
      return;
    }
    i = i + 1 < last ? i + 1 : 0;
  }
  start = 0, end = 1, fraction = 0.0f;
}

void NiPathInterpolator::FrameAxes(std::uint32_t start, std::uint32_t end, float u, NiPoint3& tangent,
                                   NiPoint3& normal, NiPoint3& binormal, float& curvature) const {
  NiKeySearch::CoordinateFrame(u, PathKey(start), PathKey(end), m_spPathData->GetType(), tangent, normal,
                               binormal, curvature);
}

NiMatrix3 NiPathInterpolator::ComputeFrame(std::uint32_t start, std::uint32_t end, float fraction) const {
  NiMatrix3 frame;
  const std::uint32_t count = PathCount();
  if (count < 2) return frame;
  const std::uint32_t last = count - 1;
  NiPoint3 tangent, normal, binormal;
  float curvature = 0.0f;
  FrameAxes(start, end, fraction, tangent, normal, binormal, curvature);
  if ((m_uFlags & CURVE_FRAME) == 0) {
    const NiPoint3 up = NiPoint3(0.0f, 0.0f, 1.0f).UnitCross(tangent);
    frame = Columns(tangent, up, tangent.Cross(up));
  } else {
    const float s = m_fSmoothing;
    if (s != 0.0f) {
      NiPoint3 t2, n1, n2, b2;
      float c1 = 0.0f, c2 = 0.0f;
      if (fraction >= 1.0f - s) {
        std::uint32_t next = end;
        if ((m_uFlags & OPEN_CURVE) == 0 && next == last) next = 0;
        if (next < last) {
          const float x = (1.0f - fraction + s) / (2.0f * s);
          FrameAxes(start, end, 1.0f - s, t2, n1, b2, c1);
          FrameAxes(next, next + 1, s, t2, n2, b2, c2);
          normal = n1 * x + n2 * (1.0f - x);
          normal.Unitize();
          curvature = x * c1 + (1.0f - x) * c2;
        }
      } else if (fraction <= s) {
        std::uint32_t previous = start;
        if ((m_uFlags & OPEN_CURVE) == 0 && previous == 0) previous = last;
        if (previous != 0) {
          const float v = (s - fraction) / (2.0f * s);
          FrameAxes(start, end, s, t2, n1, b2, c1);
          FrameAxes(previous - 1, previous, 1.0f - s, t2, n2, b2, c2);
          normal = n1 * (1.0f - v) + n2 * v;
          normal.Unitize();
          curvature = (1.0f - v) * c1 + v * c2;
        }
      }
      binormal = tangent.Cross(normal);
    }
    frame = Columns(tangent, -normal, -binormal);
  }
  if ((m_uFlags & FLIP) != 0) {
    frame.SetCol(0, -frame.GetCol(0));
    frame.SetCol(1, -frame.GetCol(1));
  }
  if (m_sFollowAxis == 1) {
    const NiPoint3 first = frame.GetCol(0);
    frame.SetCol(0, -frame.GetCol(1));
    frame.SetCol(1, first);
  } else if (m_sFollowAxis == 2) {
    const NiPoint3 first = frame.GetCol(0);
    frame.SetCol(0, -frame.GetCol(2));
    frame.SetCol(2, first);
  }
  if ((m_uFlags & BANK) != 0) {
    float angle = static_cast<float>(m_iBankDir) * m_fMaxBankAngle;
    if (curvature < m_fMaxCurvature) angle *= 1.2732395f * std::atan(curvature / m_fMaxCurvature);
    NiMatrix3 bank;
    bank.MakeRotation(angle, tangent);
    frame = bank * frame;
  }
  return frame;
}

bool NiPathInterpolator::Update(float time, NiObjectNET*, NiQuatTransform& value) {
  const bool follow = (m_uFlags & FOLLOW) != 0;
  if (time == m_fLastTime) {
    if (m_kPosition.x == NiQuatTransform::INVALID) {
      value.m_kTranslate.x = NiQuatTransform::INVALID;
      value.m_kRotate.m_fX = NiQuatTransform::INVALID;
      value.m_fScale = NiQuatTransform::INVALID;
      return false;
    }
    value.m_kTranslate = m_kPosition;
    if (follow) value.m_kRotate = m_kRotation;
    return true;
  }
  const std::uint32_t count = PathCount();
  if (count == 0 || m_spPercentData == nullptr || m_spPercentData->GetNumKeys() == 0) return false;
  const NiKeyType type = m_spPathData->GetType();
  if (!NiKeyOps::IsKnown(KEY_POS, type)) return false;
  float percent = 0.0f;
  NiKeySearch::InterpolateCached(time, m_spPercentData->GetAnim(), m_spPercentData->GetType(),
                                 m_spPercentData->GetNumKeys(), m_uiLastPctIdx, m_spPercentData->GetKeySize(),
                                 percent);
  if (count == 1) {
    // One key is no segment: the object stays at it.
    m_kPosition = static_cast<const NiKeyPos*>(PathKey(0))->m_kValue;
    m_kRotation = NiQuaternion::IDENTITY;
  } else {
    std::uint32_t start = 0, end = 1;
    float fraction = 0.0f;
    FindSegment(percent, start, end, fraction);
    if (follow) m_kRotation.FromRotation(ComputeFrame(start, end, fraction));
    NiKeyOps::ms_apfnInterpolate[NiKeyOps::Index(KEY_POS, type)](fraction, PathKey(start), PathKey(end),
                                                                 &m_kPosition);
  }
  value.m_kTranslate = m_kPosition;
  if (follow) value.m_kRotate = m_kRotation;
  m_fLastTime = time;
  return true;
}

bool NiPathInterpolator::EvaluatePath(float time, std::uint32_t& percentResume, std::uint32_t& pathResume,
                                      NiPoint3& position, NiQuaternion& rotation) const {
  const std::uint32_t count = PathCount();
  if (count == 0 || m_spPercentData == nullptr || m_spPercentData->GetNumKeys() == 0) return false;
  const NiKeyType type = m_spPathData->GetType();
  if (!NiKeyOps::IsKnown(KEY_POS, type)) return false;
  float percent = 0.0f;
  NiKeySearch::InterpolateCached(time, m_spPercentData->GetAnim(), m_spPercentData->GetType(),
                                 m_spPercentData->GetNumKeys(), percentResume, m_spPercentData->GetKeySize(),
                                 percent);
  rotation = NiQuaternion::IDENTITY;
  if (count == 1) {
    position = static_cast<const NiKeyPos*>(PathKey(0))->m_kValue;
    return true;
  }
  std::uint32_t start = 0, end = 1;
  float fraction = 0.0f;
  FindSegmentFrom(percent, pathResume, start, end, fraction);
  if ((m_uFlags & FOLLOW) != 0) rotation.FromRotation(ComputeFrame(start, end, fraction));
  NiKeyOps::ms_apfnInterpolate[NiKeyOps::Index(KEY_POS, type)](fraction, PathKey(start), PathKey(end),
                                                               &position);
  return true;
}

void NiPathInterpolator::GetActiveTimeRange(float& begin, float& end) const {
  begin = end = 0.0f;
  if (m_spPercentData == nullptr || m_spPercentData->GetNumKeys() == 0) return;
  begin = m_spPercentData->GetAnim()->m_fTime;
  end = NiKeyAt(m_spPercentData->GetAnim(), m_spPercentData->GetNumKeys() - 1, m_spPercentData->GetKeySize())
            ->m_fTime;
}

void NiPathInterpolator::GuaranteeTimeRange(float start, float end) {
  if (m_spPercentData != nullptr) m_spPercentData->EnsureKeysAtRange(start, end);
}

NiInterpolator* NiPathInterpolator::GetSequenceInterpolator(float start, float end) {
  auto* copy = static_cast<NiPathInterpolator*>(NiKeyBasedInterpolator::GetSequenceInterpolator(start, end));
  if (copy != nullptr && m_spPercentData != nullptr) {
    // The range copy comes with one use, which the interpolator takes over.
    NiFloatData* range = m_spPercentData->CopyRange(start, end);
    copy->SetPercentData(range);
    if (range != nullptr) range->DecRefCount();
  }
  return copy;
}

std::uint32_t NiPathInterpolator::GetKeyCount(std::uint16_t channel) const {
  if (channel == 0) return PathCount();
  if (channel == 1) return m_spPercentData != nullptr ? m_spPercentData->GetNumKeys() : 0;
  return 0;
}

NiKeyType NiPathInterpolator::GetKeyType(std::uint16_t channel) const {
  if (channel == 0 && m_spPathData != nullptr) return m_spPathData->GetType();
  if (channel == 1 && m_spPercentData != nullptr) return m_spPercentData->GetType();
  return INTERP_NONE;
}

NiKeyContent NiPathInterpolator::GetKeyContent(std::uint16_t channel) const {
  return channel == 0 ? KEY_POS : channel == 1 ? KEY_FLOAT : NUM_KEY_CONTENTS;
}

NiKey* NiPathInterpolator::GetKeyArray(std::uint16_t channel) const {
  if (channel == 0 && m_spPathData != nullptr) return m_spPathData->GetAnim();
  if (channel == 1 && m_spPercentData != nullptr) return m_spPercentData->GetAnim();
  return nullptr;
}

std::uint8_t NiPathInterpolator::GetKeyStride(std::uint16_t channel) const {
  if (channel == 0 && m_spPathData != nullptr) return m_spPathData->GetKeySize();
  if (channel == 1 && m_spPercentData != nullptr) return m_spPercentData->GetKeySize();
  return 0;
}

NiKey* NiPathInterpolator::GetPathKeys(std::uint32_t& count, NiKeyType& type, std::uint8_t& stride) const {
  count = GetKeyCount(0);
  type = GetKeyType(0);
  stride = GetKeyStride(0);
  return GetKeyArray(0);
}

NiObject* NiPathInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiPathInterpolator;
  RegisterCopy(context, copy);
  copy->m_uFlags = m_uFlags;
  copy->m_iBankDir = m_iBankDir;
  copy->m_fMaxBankAngle = m_fMaxBankAngle;
  copy->m_fSmoothing = m_fSmoothing;
  copy->m_sFollowAxis = m_sFollowAxis;
  // The copy owns data objects of its own.
  if (m_spPathData != nullptr) {
    NiObject* path = m_spPathData->CopyThroughStream();
    copy->m_spPathData = NiDynamicCast<NiPosData>(path);
    if (path != nullptr) path->DecRefCount();
  }
  if (m_spPercentData != nullptr) {
    NiObject* percent = m_spPercentData->CopyThroughStream();
    copy->m_spPercentData = NiDynamicCast<NiFloatData>(percent);
    if (percent != nullptr) percent->DecRefCount();
  }
  if (m_pfPartialLength != nullptr && copy->PathCount() == m_uiPartialCount) {
    copy->m_pfPartialLength = new float[m_uiPartialCount];
    copy->m_uiPartialCount = m_uiPartialCount;
    for (std::uint32_t i = 0; i < m_uiPartialCount; ++i) copy->m_pfPartialLength[i] = m_pfPartialLength[i];
  } else if ((m_uFlags & CONSTANT_VELOCITY) != 0) {
    copy->m_fTotalLength = -1.0f;
    copy->BuildArcLengths();
  }
  copy->m_fTotalLength = m_fTotalLength;
  copy->m_fMaxCurvature = m_fMaxCurvature;
  return copy;
}

void NiPathInterpolator::FixUpCopy(NiCloneContext& context) {
  NiKeyBasedInterpolator::FixUpCopy(context);
  if (m_spPathData != nullptr) m_spPathData->FixUpCopy(context);
  if (m_spPercentData != nullptr) m_spPercentData->FixUpCopy(context);
}

void NiPathInterpolator::LoadBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::LoadBinary(stream);
  stream.ReadValue(m_uFlags);
  stream.ReadValue(m_iBankDir);
  stream.ReadValue(m_fMaxBankAngle);
  stream.ReadValue(m_fSmoothing);
  stream.ReadValue(m_sFollowAxis);
  stream.ReadLinkID();
  stream.ReadLinkID();
}

void NiPathInterpolator::ResolveLinks(NiObjectStream& stream) {
  NiKeyBasedInterpolator::ResolveLinks(stream);
  m_spPathData = stream.ResolveNextLinkAs<NiPosData>();
  m_spPercentData = stream.ResolveNextLinkAs<NiFloatData>();
  DataChanged();
}

bool NiPathInterpolator::RegisterForSave(NiObjectStream& stream) {
  if (!NiKeyBasedInterpolator::RegisterForSave(stream)) return false;
  if (m_spPathData != nullptr) m_spPathData->RegisterForSave(stream);
  if (m_spPercentData != nullptr) m_spPercentData->RegisterForSave(stream);
  return true;
}

void NiPathInterpolator::SaveBinary(NiObjectStream& stream) {
  NiKeyBasedInterpolator::SaveBinary(stream);
  stream.WriteValue(m_uFlags);
  stream.WriteValue(m_iBankDir);
  stream.WriteValue(m_fMaxBankAngle);
  stream.WriteValue(m_fSmoothing);
  stream.WriteValue(m_sFollowAxis);
  stream.WriteLinkID(m_spPathData);
  stream.WriteLinkID(m_spPercentData);
}

bool NiPathInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiKeyBasedInterpolator::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiPathInterpolator*>(other);
  if ((m_spPathData == nullptr) != (b->m_spPathData == nullptr)) return false;
  if (m_spPathData != nullptr && !m_spPathData->IsEqualTo(b->m_spPathData)) return false;
  if ((m_spPercentData == nullptr) != (b->m_spPercentData == nullptr)) return false;
  if (m_spPercentData != nullptr && !m_spPercentData->IsEqualTo(b->m_spPercentData)) return false;
  if ((m_pfPartialLength == nullptr) != (b->m_pfPartialLength == nullptr)) return false;
  if (m_pfPartialLength != nullptr) {
    if (m_uiPartialCount != b->m_uiPartialCount) return false;
    for (std::uint32_t i = 0; i < m_uiPartialCount; ++i)
      if (m_pfPartialLength[i] != b->m_pfPartialLength[i]) return false;
  }
  constexpr std::uint16_t kCompared = 0x007F;
  return m_fTotalLength == b->m_fTotalLength && m_fMaxCurvature == b->m_fMaxCurvature &&
         (m_uFlags & kCompared) == (b->m_uFlags & kCompared) && m_iBankDir == b->m_iBankDir &&
         m_fMaxBankAngle == b->m_fMaxBankAngle && m_fSmoothing == b->m_fSmoothing &&
         m_sFollowAxis == b->m_sFollowAxis;
}

void NiPathInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiKeyBasedInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiPathInterpolator"));
}
