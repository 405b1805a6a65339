#include "engine/animation/NiBlendFloatInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBlendFloatInterpolator, NiBlendInterpolator);

NiObject* NiBlendFloatInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBlendFloatInterpolator;
}

bool NiBlendFloatInterpolator::Update(float time, NiObjectNET* target, float& value) {
  bool result = false;
  if (m_ucInterpCount == 1) {
    const float singleTime = SingleTime(time);
    if (singleTime != NiQuatTransform::INVALID && m_pkSingleInterpolator != nullptr) {
      result = m_pkSingleInterpolator->Update(singleTime, target, m_fFloatValue);
      if (!result) m_fFloatValue = NiQuatTransform::INVALID;
      value = m_fFloatValue;
    }
  } else if (m_ucInterpCount > 0) {
    ComputeNormalizedWeights();
    result = BlendValues(time, target, value);
  }
  m_fLastTime = time;
  return result;
}

bool NiBlendFloatInterpolator::BlendValues(float time, NiObjectNET* target, float& value) {
  float sum = 0.0f;
  float total = 1.0f;
  bool any = false;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    const InterpArrayItem& item = m_pkInterpArray[i];
    const float w = item.m_fNormalizedWeight;
    if (item.m_spInterpolator == nullptr || !(w > 0.0f)) continue;
    const float itemTime = ItemTime(item, time);
    float part = 0.0f;
    if (itemTime == NiQuatTransform::INVALID || !item.m_spInterpolator->Update(itemTime, target, part)) {
      total -= w;
      continue;
    }
    sum += part * w;
    any = true;
  }
  m_fFloatValue = any ? sum / total : NiQuatTransform::INVALID;
  value = m_fFloatValue;
  return any;
}

NiObject* NiBlendFloatInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBlendFloatInterpolator;
  CopyMembers(copy, context);
  copy->m_fFloatValue = m_fFloatValue;
  return copy;
}

void NiBlendFloatInterpolator::LoadBinary(NiObjectStream& stream) {
  NiBlendInterpolator::LoadBinary(stream);
  stream.ReadValue(m_fFloatValue);
}

void NiBlendFloatInterpolator::SaveBinary(NiObjectStream& stream) {
  NiBlendInterpolator::SaveBinary(stream);
  stream.WriteValue(m_fFloatValue);
}

bool NiBlendFloatInterpolator::IsEqualTo(const NiObject* other) const {
  return NiBlendInterpolator::IsEqualTo(other) &&
         static_cast<const NiBlendFloatInterpolator*>(other)->m_fFloatValue == m_fFloatValue;
}

void NiBlendFloatInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBlendInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBlendFloatInterpolator"));
  strings->Add(NiDebugFloat("m_fFloatValue", m_fFloatValue));
}
