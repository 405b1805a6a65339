#include "engine/animation/NiBSplineCompTransformEvaluator.h"

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiBSplineCompTransformEvaluator, NiBSplineTransformEvaluator);

NiObject* NiBSplineCompTransformEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineCompTransformEvaluator;
}

float NiBSplineCompTransformEvaluator::GetQuantOffset(std::uint16_t channel) const {
  return channel < 3 ? m_afOffset[channel] : kNoQuantisation;
}

float NiBSplineCompTransformEvaluator::GetQuantHalfRange(std::uint16_t channel) const {
  return channel < 3 ? m_afHalfRange[channel] : kNoQuantisation;
}

void NiBSplineCompTransformEvaluator::SetQuantization(std::uint16_t channel, float offset, float halfRange) {
  if (channel >= 3) return;
  m_afOffset[channel] = offset;
  m_afHalfRange[channel] = halfRange;
}

NiObject* NiBSplineCompTransformEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineCompTransformEvaluator;
  CopyTransformMembers(copy, context);
  for (int c = 0; c < 3; ++c) {
    copy->m_afOffset[c] = m_afOffset[c];
    copy->m_afHalfRange[c] = m_afHalfRange[c];
  }
  return copy;
}

void NiBSplineCompTransformEvaluator::LoadBinary(NiObjectStream& stream) {
  NiBSplineTransformEvaluator::LoadBinary(stream);
  for (int c = 0; c < 3; ++c) {
    stream.ReadValue(m_afOffset[c]);
    stream.ReadValue(m_afHalfRange[c]);
  }
}

void NiBSplineCompTransformEvaluator::SaveBinary(NiObjectStream& stream) {
  NiBSplineTransformEvaluator::SaveBinary(stream);
  for (int c = 0; c < 3; ++c) {
    stream.WriteValue(m_afOffset[c]);
    stream.WriteValue(m_afHalfRange[c]);
  }
}

bool NiBSplineCompTransformEvaluator::IsEqualTo(const NiObject* other) const {
  if (!NiBSplineTransformEvaluator::IsEqualTo(other)) return false;
  const auto* evaluator = static_cast<const NiBSplineCompTransformEvaluator*>(other);
  for (int c = 0; c < 3; ++c) {
    if (m_afOffset[c] != evaluator->m_afOffset[c] || m_afHalfRange[c] != evaluator->m_afHalfRange[c])
      return false;
  }
  return true;
}
