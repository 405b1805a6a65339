#include "engine/animation/NiBlendColorInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBlendColorInterpolator, NiBlendInterpolator);

NiObject* NiBlendColorInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBlendColorInterpolator;
}

bool NiBlendColorInterpolator::Update(float time, NiObjectNET* target, NiColorA& value) {
  bool result = false;
  if (m_ucInterpCount == 1) {
    const float singleTime = SingleTime(time);
    if (singleTime != NiQuatTransform::INVALID && m_pkSingleInterpolator != nullptr) {
      result = m_pkSingleInterpolator->Update(singleTime, target, m_kColorValue);
      if (!result) m_kColorValue = NiQuatTransform::INVALID_COLORA;
      m_bValidValue = result;
      value = m_kColorValue;
    }
  } else if (m_ucInterpCount > 0) {
    ComputeNormalizedWeights();
    result = BlendValues(time, target, value);
  }
  m_fLastTime = time;
  return result;
}

bool NiBlendColorInterpolator::BlendValues(float time, NiObjectNET* target, NiColorA& value) {
  NiColorA sum = NiColorA(0.0f, 0.0f, 0.0f, 0.0f);
  float total = 1.0f;
  bool any = false;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    const InterpArrayItem& item = m_pkInterpArray[i];
    const float w = item.m_fNormalizedWeight;
    if (item.m_spInterpolator == nullptr || !(w > 0.0f)) continue;
    const float itemTime = ItemTime(item, time);
    NiColorA part;
    if (itemTime == NiQuatTransform::INVALID || !item.m_spInterpolator->Update(itemTime, target, part)) {
      total -= w;
      continue;
    }
    sum.r += part.r * w;
    sum.g += part.g * w;
    sum.b += part.b * w;
    sum.a += part.a * w;
    any = true;
  }
  m_bValidValue = any;
  m_kColorValue = any ? NiColorA(sum.r / total, sum.g / total, sum.b / total, sum.a / total)
                      : NiQuatTransform::INVALID_COLORA;
  value = m_kColorValue;
  return any;
}

NiObject* NiBlendColorInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBlendColorInterpolator;
  CopyMembers(copy, context);
  copy->m_kColorValue = m_kColorValue;
  copy->m_bValidValue = m_bValidValue;
  return copy;
}

void NiBlendColorInterpolator::LoadBinary(NiObjectStream& stream) {
  NiBlendInterpolator::LoadBinary(stream);
  m_kColorValue.LoadBinary(stream);
  m_bValidValue = m_kColorValue != NiQuatTransform::INVALID_COLORA;
}

void NiBlendColorInterpolator::SaveBinary(NiObjectStream& stream) {
  NiBlendInterpolator::SaveBinary(stream);
  m_kColorValue.SaveBinary(stream);
}

bool NiBlendColorInterpolator::IsEqualTo(const NiObject* other) const {
  return NiBlendInterpolator::IsEqualTo(other) &&
         static_cast<const NiBlendColorInterpolator*>(other)->m_kColorValue == m_kColorValue;
}

void NiBlendColorInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBlendInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBlendColorInterpolator"));
  strings->Add(m_kColorValue.GetViewerString("m_kColorValue"));
}
