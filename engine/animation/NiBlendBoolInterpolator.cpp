#include "engine/animation/NiBlendBoolInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBlendBoolInterpolator, NiBlendInterpolator);

NiObject* NiBlendBoolInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBlendBoolInterpolator;
}

bool NiBlendBoolInterpolator::Update(float time, NiObjectNET* target, bool& value) {
  bool result = false;
  if (m_ucInterpCount == 1) {
    const float singleTime = SingleTime(time);
    if (singleTime != NiQuatTransform::INVALID && m_pkSingleInterpolator != nullptr) {
      bool single = false;
      result = m_pkSingleInterpolator->Update(singleTime, target, single);
      m_bBoolValue = result ? (single ? 1 : 0) : 2;
      value = result && single;
    }
  } else if (m_ucInterpCount > 0) {
    ComputeNormalizedWeights();
    result = BlendValues(time, target, value);
  }
  m_fLastTime = time;
  return result;
}

bool NiBlendBoolInterpolator::BlendValues(float time, NiObjectNET* target, bool& value) {
  float sum = 0.0f;
  float total = 1.0f;
  bool any = false;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    const InterpArrayItem& item = m_pkInterpArray[i];
    const float w = item.m_fNormalizedWeight;
    if (item.m_spInterpolator == nullptr || !(w > 0.0f)) continue;
    const float itemTime = ItemTime(item, time);
    bool part = false;
    if (itemTime == NiQuatTransform::INVALID || !item.m_spInterpolator->Update(itemTime, target, part)) {
      total -= w;
      continue;
    }
    sum += (part ? 1.0f : 0.0f) * w;
    any = true;
  }
  if (!any) {
    m_bBoolValue = 2;
    value = false;
    return false;
  }
  const bool result = !(sum / total < 0.5f);
  m_bBoolValue = result ? 1 : 0;
  value = result;
  return true;
}

NiObject* NiBlendBoolInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBlendBoolInterpolator;
  CopyMembers(copy, context);
  copy->m_bBoolValue = m_bBoolValue;
  return copy;
}

void NiBlendBoolInterpolator::LoadBinary(NiObjectStream& stream) {
  NiBlendInterpolator::LoadBinary(stream);
  stream.ReadValue(m_bBoolValue);
}

void NiBlendBoolInterpolator::SaveBinary(NiObjectStream& stream) {
  NiBlendInterpolator::SaveBinary(stream);
  stream.WriteValue(m_bBoolValue);
}

bool NiBlendBoolInterpolator::IsEqualTo(const NiObject* other) const {
  return NiBlendInterpolator::IsEqualTo(other) &&
         static_cast<const NiBlendBoolInterpolator*>(other)->m_bBoolValue == m_bBoolValue;
}

void NiBlendBoolInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBlendInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBlendBoolInterpolator"));
  strings->Add(NiDebugByte("m_bBoolValue", m_bBoolValue));
}
