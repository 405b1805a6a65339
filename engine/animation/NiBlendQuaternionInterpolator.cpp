#include "engine/animation/NiBlendQuaternionInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBlendQuaternionInterpolator, NiBlendInterpolator);

NiObject* NiBlendQuaternionInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBlendQuaternionInterpolator;
}

bool NiBlendQuaternionInterpolator::Update(float time, NiObjectNET* target, NiQuaternion& value) {
  bool result = false;
  if (m_ucInterpCount == 1) {
    const float singleTime = SingleTime(time);
    if (singleTime == NiQuatTransform::INVALID || m_pkSingleInterpolator == nullptr) {
      value = NiQuatTransform::INVALID_QUATERNION;
    } else {
      result = m_pkSingleInterpolator->Update(singleTime, target, m_kQuaternionValue);
      if (!result) m_kQuaternionValue = NiQuatTransform::INVALID_QUATERNION;
      value = m_kQuaternionValue;
    }
  } else if (m_ucInterpCount > 0) {
    ComputeNormalizedWeights();
    result = BlendValues(time, target, value);
  }
  m_fLastTime = time;
  return result;
}

bool NiBlendQuaternionInterpolator::BlendValues(float time, NiObjectNET* target, NiQuaternion& value) {
  NiQuaternion acc(0.0f, 0.0f, 0.0f, 0.0f);
  float taken = 0.0f;
  bool any = false;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    const InterpArrayItem& item = m_pkInterpArray[i];
    const float w = item.m_fNormalizedWeight;
    if (item.m_spInterpolator == nullptr || !(w > 0.0f)) continue;
    const float itemTime = ItemTime(item, time);
    NiQuaternion part;
    if (itemTime == NiQuatTransform::INVALID || !item.m_spInterpolator->Update(itemTime, target, part))
      continue;
    if (any && NiQuaternion::Dot(part, acc) < 0.0f) part = -part;
    acc = NiQuatTransform::Normalized(acc * taken + part * w);
    taken += w;
    any = true;
  }
  m_kQuaternionValue = any ? acc : NiQuatTransform::INVALID_QUATERNION;
  value = m_kQuaternionValue;
  return any;
}

NiObject* NiBlendQuaternionInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBlendQuaternionInterpolator;
  CopyMembers(copy, context);
  copy->m_kQuaternionValue = m_kQuaternionValue;
  return copy;
}

void NiBlendQuaternionInterpolator::LoadBinary(NiObjectStream& stream) {
  NiBlendInterpolator::LoadBinary(stream);
  m_kQuaternionValue.LoadBinary(stream);
}

void NiBlendQuaternionInterpolator::SaveBinary(NiObjectStream& stream) {
  NiBlendInterpolator::SaveBinary(stream);
  NiQuaternion stored = m_kQuaternionValue;
  stored.SaveBinary(stream);
}

bool NiBlendQuaternionInterpolator::IsEqualTo(const NiObject* other) const {
  return NiBlendInterpolator::IsEqualTo(other) &&
         static_cast<const NiBlendQuaternionInterpolator*>(other)->m_kQuaternionValue == m_kQuaternionValue;
}

void NiBlendQuaternionInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBlendInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBlendQuaternionInterpolator"));
  strings->Add(m_kQuaternionValue.GetViewerString("m_kQuaternionValue"));
}
