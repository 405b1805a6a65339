#include "engine/animation/NiBlendPoint3Interpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBlendPoint3Interpolator, NiBlendInterpolator);

NiObject* NiBlendPoint3Interpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBlendPoint3Interpolator;
}

bool NiBlendPoint3Interpolator::Update(float time, NiObjectNET* target, NiPoint3& value) {
  bool result = false;
  if (m_ucInterpCount == 1) {
    const float singleTime = SingleTime(time);
    if (singleTime != NiQuatTransform::INVALID && m_pkSingleInterpolator != nullptr) {
      result = m_pkSingleInterpolator->Update(singleTime, target, m_kPoint3Value);
      if (!result) m_kPoint3Value = NiQuatTransform::INVALID_POINT3;
      m_bValidValue = result;
      value = m_kPoint3Value;
    }
  } else if (m_ucInterpCount > 0) {
    ComputeNormalizedWeights();
    result = BlendValues(time, target, value);
  }
  m_fLastTime = time;
  return result;
}

bool NiBlendPoint3Interpolator::BlendValues(float time, NiObjectNET* target, NiPoint3& value) {
  NiPoint3 sum = NiPoint3(0.0f, 0.0f, 0.0f);
  float total = 1.0f;
  bool any = false;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    const InterpArrayItem& item = m_pkInterpArray[i];
    const float w = item.m_fNormalizedWeight;
    if (item.m_spInterpolator == nullptr || !(w > 0.0f)) continue;
    const float itemTime = ItemTime(item, time);
    NiPoint3 part;
    if (itemTime == NiQuatTransform::INVALID || !item.m_spInterpolator->Update(itemTime, target, part)) {
      total -= w;
      continue;
    }
    sum += part * w;
    any = true;
  }
  m_bValidValue = any;
  m_kPoint3Value = any ? sum * (1.0f / total) : NiQuatTransform::INVALID_POINT3;
  value = m_kPoint3Value;
  return any;
}

NiObject* NiBlendPoint3Interpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBlendPoint3Interpolator;
  CopyMembers(copy, context);
  copy->m_kPoint3Value = m_kPoint3Value;
  copy->m_bValidValue = m_bValidValue;
  return copy;
}

void NiBlendPoint3Interpolator::LoadBinary(NiObjectStream& stream) {
  NiBlendInterpolator::LoadBinary(stream);
  m_kPoint3Value.LoadBinary(stream);
  m_bValidValue = m_kPoint3Value != NiQuatTransform::INVALID_POINT3;
}

void NiBlendPoint3Interpolator::SaveBinary(NiObjectStream& stream) {
  NiBlendInterpolator::SaveBinary(stream);
  m_kPoint3Value.SaveBinary(stream);
}

bool NiBlendPoint3Interpolator::IsEqualTo(const NiObject* other) const {
  return NiBlendInterpolator::IsEqualTo(other) &&
         static_cast<const NiBlendPoint3Interpolator*>(other)->m_kPoint3Value == m_kPoint3Value;
}

void NiBlendPoint3Interpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBlendInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBlendPoint3Interpolator"));
  strings->Add(m_kPoint3Value.GetViewerString("m_kPoint3Value"));
}
