#include "engine/animation/NiBlendTransformInterpolator.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBlendTransformInterpolator, NiBlendInterpolator);

NiObject* NiBlendTransformInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBlendTransformInterpolator;
}

bool NiBlendTransformInterpolator::Update(float time, NiObjectNET* target, NiQuatTransform& value) {
  bool result = false;
  if (m_ucInterpCount == 1) {
    const float singleTime = SingleTime(time);
    if (singleTime == NiQuatTransform::INVALID || m_pkSingleInterpolator == nullptr) {
      value.MakeInvalid();
    } else {
      NiQuatTransform single;
      result = m_pkSingleInterpolator->Update(singleTime, target, single);
      value = result ? single : NiQuatTransform();
    }
  } else if (m_ucInterpCount > 0) {
    ComputeNormalizedWeights();
    result = BlendValues(time, target, value);
  }
  m_fLastTime = time;
  return result;
}

bool NiBlendTransformInterpolator::BlendValues(float time, NiObjectNET* target, NiQuatTransform& value) {
  NiPoint3 translate(0.0f, 0.0f, 0.0f);
  NiQuaternion rotate(0.0f, 0.0f, 0.0f, 0.0f);
  float scale = 0.0f;
  float translateTotal = 1.0f;
  float scaleTotal = 1.0f;
  bool hasTranslate = false;
  bool hasRotate = false;
  bool hasScale = false;
  bool firstRotation = true;
  for (std::uint8_t i = 0; i < m_ucArraySize; ++i) {
    const InterpArrayItem& item = m_pkInterpArray[i];
    const float w = item.m_fNormalizedWeight;
    if (item.m_spInterpolator == nullptr || !(w > 0.0f)) continue;
    const float itemTime = ItemTime(item, time);
    NiQuatTransform part;
    if (itemTime == NiQuatTransform::INVALID || !item.m_spInterpolator->Update(itemTime, target, part)) {
      translateTotal -= w;
      scaleTotal -= w;
      continue;
    }
    if (part.IsTranslateValid()) {
      translate += part.m_kTranslate * w;
      hasTranslate = true;
    } else {
      translateTotal -= w;
    }
    if (part.IsRotateValid()) {
      NiQuaternion q = part.m_kRotate;
      if (!firstRotation && NiQuaternion::Dot(q, rotate) < 0.0f) q = -q;
      firstRotation = false;
      rotate = rotate + q * w;
      hasRotate = true;
    }
    if (part.IsScaleValid()) {
      scale += part.m_fScale * w;
      hasScale = true;
    } else {
      scaleTotal -= w;
    }
  }
  value.MakeInvalid();
  if (hasTranslate) value.m_kTranslate = translate * (1.0f / translateTotal);
  if (hasRotate) value.m_kRotate = NiQuatTransform::Normalized(rotate);
  if (hasScale) value.m_fScale = scale / scaleTotal;
  return hasTranslate || hasRotate || hasScale;
}

NiObject* NiBlendTransformInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBlendTransformInterpolator;
  CopyMembers(copy, context);
  return copy;
}

void NiBlendTransformInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBlendInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBlendTransformInterpolator"));
}
