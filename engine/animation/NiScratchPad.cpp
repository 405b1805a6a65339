#include "engine/animation/NiScratchPad.h"

#include <cstring>
#include <new>

#include "engine/animation/NiBSplineBasisData.h"
#include "engine/animation/NiEvaluator.h"
#include "engine/animation/NiPoseBinding.h"
#include "engine/animation/NiPoseBuffer.h"
#include "engine/animation/NiSequenceData.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiScratchPad, NiObject);

namespace {

using SP = NiEvaluatorSPData;

NiPoint3 Rotate(const NiQuaternion& q, const NiPoint3& v) {
  const NiQuaternion p(0.0f, v.x, v.y, v.z);
  const NiQuaternion r = q * p * q.Conjugate();
  return {r.m_fX, r.m_fY, r.m_fZ};
}

}  // namespace

NiScratchPad::~NiScratchPad() {
  Shutdown();
  NiRawFree(m_pcBuffer);
}

bool NiScratchPad::Reinit(const Setup& setup) {
  Shutdown();
  m_fLastTime = NiQuatTransform::INVALID;
  m_fLastScaledTime = NiQuatTransform::INVALID;
  m_kLastAccum.MakeInvalid();
  m_sLastLOD = -2;
  m_usLastPoseSlots = 0;
  return Init(setup);
}

void NiScratchPad::Shutdown() {
  auto* records = static_cast<NiEvaluatorSPData*>(m_apvBlock[1]);
  for (std::uint16_t i = 0; i < m_ausCount[1]; ++i) {
    NiEvaluatorSPData& record = records[i];
    if (record.m_pkEvaluator != nullptr && record.m_pkEvaluator->NeedsShutdown())
      record.m_pkEvaluator->ShutdownChannelScratchPadData(record.m_ucChannel, &record);
    record.~NiEvaluatorSPData();
  }
  auto* bases = static_cast<NiBSplineBasisData*>(m_apvBlock[2]);
  for (std::uint16_t i = 0; i < m_ausCount[2]; ++i) bases[i].~NiBSplineBasisData();
  for (auto& block : m_apvBlock) block = nullptr;
  for (auto& count : m_ausCount) count = 0;
  m_pkAccumEvaluator = nullptr;
  for (auto& record : m_apkAccumRecords) record = nullptr;
}

bool NiScratchPad::Init(const Setup& setup) {
  const NiSequenceData* data = setup.m_pkData;
  if (data == nullptr || setup.m_pkBinding == nullptr || setup.m_pkPoseBuffer == nullptr) return false;
  m_fDuration = data->GetDuration();
  std::uint32_t uniqueBases = 0;
  std::uint32_t size = data->ComputeScratchPadSize(true, setup.m_pkPalette, uniqueBases);
  if (setup.m_uiBufferSize > size) size = setup.m_uiBufferSize;
  if (m_uiBufferCapacity < size) {
    NiRawFree(m_pcBuffer);
    m_pcBuffer = static_cast<char*>(NiRawAlloc(size));
    m_uiBufferCapacity = m_pcBuffer != nullptr ? size : 0;
    if (m_pcBuffer == nullptr) return false;
  }
  const bool accumSet = setup.m_kAccumRootName.Exists();
  auto isAccum = [&](const NiEvaluator* e) {
    return e->IsTransformEvaluator() && accumSet && e->GetIDTag().GetAVObjectName() == setup.m_kAccumRootName;
  };
  auto usable = [](const NiEvaluator* e, std::uint32_t c) {
    return e->IsReferencedEvaluator() || e->GetRawEvalChannelType(c) != 0;
  };
  // Counting.
  std::uint32_t fillTotal = 0;
  std::uint32_t counts[SP::SPBMAXSCRATCHPADBLOCKS] = {};
  NiBSplineBasisData* bases[64] = {};
  std::uint32_t numBases = 0;
  for (std::uint32_t i = 0; i < data->GetNumEvaluators(); ++i) {
    const NiEvaluator* e = data->GetEvaluatorAt(i);
    if (e == nullptr) continue;
    bool fillCounted = false;
    for (std::uint32_t c = 0; c < e->GetMaxEvalChannels(); ++c) {
      if (!usable(e, c)) continue;
      std::uint32_t fill = 0;
      bool shared = false;
      SP::SegmentKind kind = SP::SPBNONE;
      NiBSplineBasisData* basis = nullptr;
      if (!e->GetChannelScratchPadInfo(c, isAccum(e), setup.m_pkPalette, fill, shared, kind, basis)) continue;
      if (kind >= SP::SPBMAXSCRATCHPADBLOCKS) continue;
      ++counts[1];
      ++counts[kind];
      if (!shared || !fillCounted) fillTotal += (fill + 7u) & ~7u;
      if (shared) fillCounted = true;
      if (basis != nullptr) {
        bool known = false;
        for (std::uint32_t b = 0; b < numBases; ++b) known = known || bases[b] == basis;
        if (!known && numBases < 64) bases[numBases++] = basis;
      }
    }
  }
  counts[2] = numBases;
  // Layout: fill data, records, then kinds 2 to 12.
  std::uint32_t offset = fillTotal;
  std::uint32_t need = fillTotal;
  for (std::uint32_t k = 1; k < SP::SPBMAXSCRATCHPADBLOCKS; ++k) need += counts[k] * SP::ItemSize(k) + 8;
  if (need > m_uiBufferCapacity) {
    NiRawFree(m_pcBuffer);
    m_pcBuffer = static_cast<char*>(NiRawAlloc(need));
    m_uiBufferCapacity = m_pcBuffer != nullptr ? need : 0;
    if (m_pcBuffer == nullptr) return false;
  }
  m_apvBlock[0] = m_pcBuffer;
  m_ausCount[0] = static_cast<std::uint16_t>(fillTotal);
  for (std::uint32_t k = 1; k < SP::SPBMAXSCRATCHPADBLOCKS; ++k) {
    offset = (offset + 7u) & ~7u;
    m_apvBlock[k] = counts[k] != 0 ? m_pcBuffer + offset : nullptr;
    offset += counts[k] * SP::ItemSize(k);
  }
  auto* records = static_cast<SP*>(m_apvBlock[1]);
  for (std::uint32_t i = 0; i < counts[1]; ++i) new (&records[i]) SP();
  auto* basisCopies = static_cast<NiBSplineBasisData*>(m_apvBlock[2]);
  for (std::uint32_t b = 0; b < numBases; ++b) {
    new (&basisCopies[b]) NiBSplineBasisData();
    basisCopies[b].CopyBasis(*bases[b]);
  }
  m_ausCount[1] = static_cast<std::uint16_t>(counts[1]);
  m_ausCount[2] = static_cast<std::uint16_t>(numBases);
  // Second pass: records, first segments, posed values.
  NiPoseBuffer* pose = setup.m_pkPoseBuffer;
  pose->ResizeToBinding(true, true);
  std::uint16_t used[SP::SPBMAXSCRATCHPADBLOCKS] = {};
  char* fillCursor = static_cast<char*>(m_apvBlock[0]);
  for (std::uint32_t i = 0; i < data->GetNumEvaluators(); ++i) {
    NiEvaluator* e = data->GetEvaluatorAt(i);
    if (e == nullptr) continue;
    const NiPoseBinding::BindInfo* info = setup.m_pkBinding->FindBindInfo(e->GetIDTag());
    if (info == nullptr) continue;
    const bool accum = isAccum(e);
    if (accum) m_pkAccumEvaluator = e;
    void* sharedFill = nullptr;
    for (std::uint32_t c = 0; c < e->GetMaxEvalChannels(); ++c) {
      const bool referenced = e->IsReferencedEvaluator();
      if (!usable(e, c)) continue;
      const std::uint16_t kind = referenced ? NiEvaluator::PBREFERENCEDCHANNEL
                                            : NiEvaluator::GetPoseBufferKind(e->GetRawEvalChannelType(c));
      bool posed = referenced || e->IsEvalChannelPosed(c);
      const std::uint32_t handle = info->GetHandle(kind);
      if (handle == NiPoseBinding::INVALIDHANDLE) continue;
      pose->SetValid(handle, true);
      const bool always = e->AlwaysUpdate() || accum;
      if (always) posed = false;
      std::uint32_t fill = 0;
      bool shared = false;
      SP::SegmentKind segKind = SP::SPBNONE;
      NiBSplineBasisData* basis = nullptr;
      const bool needs =
          e->GetChannelScratchPadInfo(c, accum, setup.m_pkPalette, fill, shared, segKind, basis) &&
          segKind < SP::SPBMAXSCRATCHPADBLOCKS && used[1] < m_ausCount[1];
      SP* record = needs ? &records[used[1]] : nullptr;
      if (posed) {
        void* slot = pose->GetItem(handle);
        if (!referenced) {
          if (slot != nullptr && !e->GetChannelPosedValue(c, slot)) pose->SetValid(handle, false);
        } else if (slot != nullptr) {
          auto* item = static_cast<NiPoseBuffer::ReferencedItem*>(slot);
          item->m_pkSequence = setup.m_pkSequence;
          item->m_pkEvaluator = e;
          item->m_apkRecords[c] = record;
        }
      }
      if (!needs) continue;
      ++used[1];
      if (accum) m_apkAccumRecords[c] = record;
      record->m_pkEvaluator = e;
      record->m_sLOD = referenced ? -2 : info->m_sLOD;
      record->m_ucChannel = static_cast<std::uint8_t>(c);
      record->m_ucFlags = always ? SP::FLAG_ALWAYS_UPDATE : 0;
      bool initShared = true;
      if (shared && sharedFill != nullptr) {
        record->m_pvFillData = sharedFill;
        initShared = false;
      } else {
        record->m_pvFillData = fill != 0 ? fillCursor : nullptr;
        fillCursor += (fill + 7u) & ~7u;
        if (shared) sharedFill = record->m_pvFillData;
      }
      record->m_pvSegment =
          static_cast<char*>(m_apvBlock[segKind]) + std::size_t{used[segKind]} * SP::ItemSize(segKind);
      record->m_ucSegmentKind = segKind;
      ++used[segKind];
      NiBSplineBasisData* basisCopy = nullptr;
      for (std::uint32_t b = 0; b < numBases && basis != nullptr; ++b)
        if (bases[b] == basis) basisCopy = &basisCopies[b];
      e->InitChannelScratchPadData(c, record, basisCopy, initShared, setup.m_pkPalette, handle);
    }
  }
  m_ausCount[1] = used[1];
  for (std::uint32_t k = 3; k < SP::SPBMAXSCRATCHPADBLOCKS; ++k) m_ausCount[k] = used[k];
  if (m_pkAccumEvaluator != nullptr) {
    pose->ValidateAccumulationSecondSlots();
    const NiQuatTransform end = AccumValueAt(m_fDuration);
    const NiQuatTransform start = AccumValueAt(0.0f);
    NiQuatTransform inverse = start.HatInverse();
    inverse.m_kTranslate = Rotate(end.m_kRotate, Rotate(inverse.m_kRotate, inverse.m_kTranslate));
    m_kCycleDelta = end * inverse;
  }
  return true;
}

NiQuatTransform NiScratchPad::AccumValueAt(float time) {
  NiQuatTransform value(NiPoint3(0.0f, 0.0f, 0.0f), NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f), 1.0f);
  if (m_pkAccumEvaluator == nullptr) return value;
  NiPoint3 t;
  NiQuaternion r;
  float s;
  if (m_apkAccumRecords[0] != nullptr && m_pkAccumEvaluator->UpdateChannel(time, 0, m_apkAccumRecords[0], &t))
    value.m_kTranslate = t;
  if (m_apkAccumRecords[1] != nullptr && m_pkAccumEvaluator->UpdateChannel(time, 1, m_apkAccumRecords[1], &r))
    value.m_kRotate = r;
  if (m_apkAccumRecords[2] != nullptr && m_pkAccumEvaluator->UpdateChannel(time, 2, m_apkAccumRecords[2], &s))
    value.m_fScale = s;
  return value;
}

void NiScratchPad::Update(float time, float scaledTime, std::int16_t lod, NiPoseBuffer* pose,
                          float poseHandlerTime) {
  if (pose == nullptr) return;
  auto* records = static_cast<SP*>(m_apvBlock[1]);
  if (time != m_fLastTime || lod != m_sLastLOD) {
    for (std::uint16_t i = 0; i < m_ausCount[1]; ++i) {
      SP& record = records[i];
      if (record.m_sLOD < lod || record.m_pfnFill == nullptr) continue;
      if (scaledTime > record.m_fSegmentEnd ||
          (scaledTime == record.m_fSegmentEnd && (record.m_ucFlags & SP::FLAG_STEP_REFILL) != 0) ||
          scaledTime < record.m_fSegmentStart)
        record.m_pfnFill(scaledTime, &record);
    }
    EvaluateSegments(scaledTime, lod, pose);
    if (m_pkAccumEvaluator != nullptr) UpdateAccumulation(time, scaledTime, lod, pose);
  } else if (poseHandlerTime != time) {
    for (std::uint16_t i = 0; i < m_ausCount[1]; ++i) {
      SP& record = records[i];
      if (record.m_sLOD < lod || !record.IsAlwaysUpdate() || record.m_pkEvaluator == nullptr) continue;
      NiEvaluator* e = record.m_pkEvaluator;
      const std::uint16_t kind =
          e->IsReferencedEvaluator()
              ? NiEvaluator::PBREFERENCEDCHANNEL
              : NiEvaluator::GetPoseBufferKind(e->GetRawEvalChannelType(record.m_ucChannel));
      const std::uint16_t index = static_cast<const SP::SegmentHeader*>(record.m_pvSegment)->m_usOutputIndex;
      void* slot = pose->GetItem(NiPoseBinding::MakeHandle(kind, index));
      if (slot != nullptr) e->UpdateChannel(scaledTime, record.m_ucChannel, &record, slot);
    }
    if (m_pkAccumEvaluator != nullptr) UpdateAccumulation(time, scaledTime, lod, pose);
  }
  m_sLastLOD = lod;
  m_fLastTime = time;
}

void NiScratchPad::EvaluateSegments(float s, std::int16_t lod, NiPoseBuffer* pose) {
  pose->ResizeToBinding(true, true);
  m_usLastPoseSlots = pose->GetNumTotalItems();
  auto outputOf = [&](std::uint32_t position, std::uint16_t index) -> char* {
    if (index >= pose->GetKindCount(position)) return nullptr;
    return static_cast<char*>(pose->GetKindItems(position)) +
           std::size_t{index} * NiPoseBuffer::ItemSize(position);
  };
  for (std::uint16_t i = 0; i < m_ausCount[SP::SPBLINEARCOLORSEGMENT]; ++i) {
    const auto& seg = static_cast<const SP::LinearColorSegment*>(m_apvBlock[SP::SPBLINEARCOLORSEGMENT])[i];
    if (seg.m_kHeader.m_sLOD < lod) continue;
    auto* out = reinterpret_cast<NiColorA*>(outputOf(0, seg.m_kHeader.m_usOutputIndex));
    if (out == nullptr) continue;
    const float u = (s - seg.m_kHeader.m_fStartTime) * seg.m_kHeader.m_fInvDeltaTime;
    *out = NiColorA(seg.m_kValue0.r + u * seg.m_kOutTangent0.r, seg.m_kValue0.g + u * seg.m_kOutTangent0.g,
                    seg.m_kValue0.b + u * seg.m_kOutTangent0.b, seg.m_kValue0.a + u * seg.m_kOutTangent0.a);
  }
  for (std::uint16_t i = 0; i < m_ausCount[SP::SPBCONSTANTBOOLSEGMENT]; ++i) {
    const auto& seg = static_cast<const SP::ConstantBoolSegment*>(m_apvBlock[SP::SPBCONSTANTBOOLSEGMENT])[i];
    if (seg.m_sLOD < lod) continue;
    if (auto* out = reinterpret_cast<float*>(outputOf(1, seg.m_usOutputIndex))) *out = seg.m_fValue0;
  }
  for (std::uint16_t i = 0; i < m_ausCount[SP::SPBCUBICFLOATSEGMENT]; ++i) {
    const auto& seg = static_cast<const SP::CubicFloatSegment*>(m_apvBlock[SP::SPBCUBICFLOATSEGMENT])[i];
    if (seg.m_kHeader.m_sLOD < lod) continue;
    auto* out = reinterpret_cast<float*>(outputOf(2, seg.m_kHeader.m_usOutputIndex));
    if (out == nullptr) continue;
    const float u = (s - seg.m_kHeader.m_fStartTime) * seg.m_kHeader.m_fInvDeltaTime;
    *out = seg.m_fValue0 + u * (seg.m_fOutTangent0 + u * (seg.m_fA0 + u * seg.m_fB0));
  }
  for (std::uint16_t i = 0; i < m_ausCount[SP::SPBCUBICPOINT3SEGMENT]; ++i) {
    const auto& seg = static_cast<const SP::CubicPoint3Segment*>(m_apvBlock[SP::SPBCUBICPOINT3SEGMENT])[i];
    if (seg.m_kHeader.m_sLOD < lod) continue;
    auto* out = reinterpret_cast<NiPoint3*>(outputOf(3, seg.m_kHeader.m_usOutputIndex));
    if (out == nullptr) continue;
    const float u = (s - seg.m_kHeader.m_fStartTime) * seg.m_kHeader.m_fInvDeltaTime;
    *out = seg.m_kValue0 + (seg.m_kOutTangent0 + (seg.m_kA0 + seg.m_kB0 * u) * u) * u;
  }
  for (std::uint16_t i = 0; i < m_ausCount[SP::SPBSLERPROTSEGMENT]; ++i) {
    const auto& seg = static_cast<const SP::SlerpRotSegment*>(m_apvBlock[SP::SPBSLERPROTSEGMENT])[i];
    if (seg.m_kHeader.m_sLOD < lod) continue;
    auto* out = reinterpret_cast<NiQuaternion*>(outputOf(4, seg.m_kHeader.m_usOutputIndex));
    if (out == nullptr) continue;
    const float u = (s - seg.m_kHeader.m_fStartTime) * seg.m_kHeader.m_fInvDeltaTime;
    *out = u == 0.0f ? seg.m_kQuat0 : NiQuaternion::Slerp(u, seg.m_kQuat0, seg.m_kQuat1);
  }
  for (std::uint16_t i = 0; i < m_ausCount[SP::SPBSQUADROTSEGMENT]; ++i) {
    const auto& seg = static_cast<const SP::SquadRotSegment*>(m_apvBlock[SP::SPBSQUADROTSEGMENT])[i];
    if (seg.m_kBaseSeg.m_kHeader.m_sLOD < lod) continue;
    auto* out = reinterpret_cast<NiQuaternion*>(outputOf(4, seg.m_kBaseSeg.m_kHeader.m_usOutputIndex));
    if (out == nullptr) continue;
    const float u = (s - seg.m_kBaseSeg.m_kHeader.m_fStartTime) * seg.m_kBaseSeg.m_kHeader.m_fInvDeltaTime;
    *out = NiQuaternion::Squad(u, seg.m_kBaseSeg.m_kQuat0, seg.m_kOutQuat0, seg.m_kInQuat1,
                               seg.m_kBaseSeg.m_kQuat1);
  }
  // B-spline segments: the basis copy's weights at the normalised time.
  const float t = m_fDuration > 0.0f ? s / m_fDuration : 0.0f;
  auto weights = [&](NiBSplineBasisData* basis, float* w) {
    std::int32_t min = 0, max = 0;
    const float* values = basis != nullptr ? basis->ComputeWeights(t, min, max) : nullptr;
    for (int k = 0; k < 4; ++k) w[k] = values != nullptr ? values[k] : 0.0f;
  };
  for (std::uint16_t i = 0; i < m_ausCount[SP::SPBBSFLOATSEGMENT]; ++i) {
    const auto& seg = static_cast<const SP::BSplineFloatSegment*>(m_apvBlock[SP::SPBBSFLOATSEGMENT])[i];
    if (seg.m_sLOD < lod) continue;
    auto* out = reinterpret_cast<float*>(outputOf(2, seg.m_usOutputIndex));
    if (out == nullptr) continue;
    float w[4];
    weights(seg.m_pkBasis, w);
    *out =
        w[0] * seg.m_akValue[0] + w[1] * seg.m_akValue[1] + w[2] * seg.m_akValue[2] + w[3] * seg.m_akValue[3];
  }
  for (std::uint16_t i = 0; i < m_ausCount[SP::SPBBSPOINT3SEGMENT]; ++i) {
    const auto& seg = static_cast<const SP::BSplinePoint3Segment*>(m_apvBlock[SP::SPBBSPOINT3SEGMENT])[i];
    if (seg.m_sLOD < lod) continue;
    auto* out = reinterpret_cast<NiPoint3*>(outputOf(3, seg.m_usOutputIndex));
    if (out == nullptr) continue;
    float w[4];
    weights(seg.m_pkBasis, w);
    *out =
        seg.m_akValue[0] * w[0] + seg.m_akValue[1] * w[1] + seg.m_akValue[2] * w[2] + seg.m_akValue[3] * w[3];
  }
  for (std::uint16_t i = 0; i < m_ausCount[SP::SPBBSCOLORSEGMENT]; ++i) {
    const auto& seg = static_cast<const SP::BSplineColorSegment*>(m_apvBlock[SP::SPBBSCOLORSEGMENT])[i];
    if (seg.m_sLOD < lod) continue;
    auto* out = reinterpret_cast<NiColorA*>(outputOf(0, seg.m_usOutputIndex));
    if (out == nullptr) continue;
    float w[4];
    weights(seg.m_pkBasis, w);
    NiColorA c(0.0f, 0.0f, 0.0f, 0.0f);
    for (int k = 0; k < 4; ++k) {
      c.r += w[k] * seg.m_akValue[k].r;
      c.g += w[k] * seg.m_akValue[k].g;
      c.b += w[k] * seg.m_akValue[k].b;
      c.a += w[k] * seg.m_akValue[k].a;
    }
    *out = c;
  }
  for (std::uint16_t i = 0; i < m_ausCount[SP::SPBBSROTSEGMENT]; ++i) {
    const auto& seg = static_cast<const SP::BSplineRotSegment*>(m_apvBlock[SP::SPBBSROTSEGMENT])[i];
    if (seg.m_sLOD < lod) continue;
    auto* out = reinterpret_cast<NiQuaternion*>(outputOf(4, seg.m_usOutputIndex));
    if (out == nullptr) continue;
    float w[4];
    weights(seg.m_pkBasis, w);
    NiQuaternion q =
        seg.m_akValue[0] * w[0] + seg.m_akValue[1] * w[1] + seg.m_akValue[2] * w[2] + seg.m_akValue[3] * w[3];
    *out = NiQuatTransform::Normalized(q);
  }
}

void NiScratchPad::UpdateAccumulation(float time, float s, std::int16_t lod, NiPoseBuffer* pose) {
  NiQuatTransform current(NiPoint3(0.0f, 0.0f, 0.0f), NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f), 1.0f);
  auto take = [&](int channel, std::uint16_t kind, void* out, std::size_t size) {
    SP* record = m_apkAccumRecords[channel];
    if (record == nullptr || record->m_sLOD < lod) return;
    const void* item = pose->GetItem(NiPoseBinding::MakeHandle(kind, 0));
    if (item != nullptr) std::memcpy(out, item, size);
  };
  take(0, 8, &current.m_kTranslate, sizeof(NiPoint3));
  take(1, 16, &current.m_kRotate, sizeof(NiQuaternion));
  take(2, 4, &current.m_fScale, sizeof(float));
  if (m_fLastScaledTime == NiQuatTransform::INVALID) {
    m_kAccumBase = current.HatInverse();
    m_kBaseRotation = m_kAccumBase.m_kRotate;
    m_kAccumBase.m_kTranslate = Rotate(m_kBaseRotation, m_kAccumBase.m_kTranslate);
  }
  if (m_fLastScaledTime != NiQuatTransform::INVALID && m_fLastScaledTime > s) {
    NiQuatTransform delta = m_kCycleDelta;
    delta.m_kTranslate = Rotate(m_kBaseRotation, delta.m_kTranslate);
    m_kAccumBase = m_kAccumBase * delta;
    m_kBaseRotation = m_kAccumBase.m_kRotate;
  }
  current.m_kTranslate = Rotate(m_kBaseRotation, current.m_kTranslate);
  const NiQuatTransform accumulated = m_kAccumBase * current;
  if (m_kLastAccum.IsTransformInvalid()) m_kLastAccum = accumulated;
  const NiQuatTransform inverse = m_kLastAccum.HatInverse();
  NiQuatTransform step = inverse * accumulated;
  if (inverse.IsRotateValid()) step.m_kTranslate = Rotate(inverse.m_kRotate, step.m_kTranslate);
  const bool again = time == m_fLastTime;
  auto write = [&](std::uint16_t kind, std::uint16_t index, const void* value, std::size_t size) {
    if (void* item = pose->GetItem(NiPoseBinding::MakeHandle(kind, index))) std::memcpy(item, value, size);
  };
  write(8, 0, &accumulated.m_kTranslate, sizeof(NiPoint3));
  write(16, 0, &accumulated.m_kRotate, sizeof(NiQuaternion));
  write(4, 0, &accumulated.m_fScale, sizeof(float));
  if (again) {
    if (auto* t = static_cast<NiPoint3*>(pose->GetItem(NiPoseBinding::MakeHandle(8, 1))))
      *t = *t + step.m_kTranslate;
    if (auto* r = static_cast<NiQuaternion*>(pose->GetItem(NiPoseBinding::MakeHandle(16, 1))))
      *r = *r * step.m_kRotate;
    if (auto* f = static_cast<float*>(pose->GetItem(NiPoseBinding::MakeHandle(4, 1))))
      *f = *f * step.m_fScale;
  } else {
    write(8, 1, &step.m_kTranslate, sizeof(NiPoint3));
    write(16, 1, &step.m_kRotate, sizeof(NiQuaternion));
    write(4, 1, &step.m_fScale, sizeof(float));
  }
  m_fLastScaledTime = s;
  m_kLastAccum = accumulated;
}
