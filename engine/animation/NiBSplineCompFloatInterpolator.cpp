#include "engine/animation/NiBSplineCompFloatInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineCompFloatInterpolator, NiBSplineFloatInterpolator);

NiObject* NiBSplineCompFloatInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineCompFloatInterpolator;
}

NiObject* NiBSplineCompFloatInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineCompFloatInterpolator;
  CopyMembers(copy, context);
  copy->m_fOffset = m_fOffset;
  copy->m_fHalfRange = m_fHalfRange;
  return copy;
}

void NiBSplineCompFloatInterpolator::LoadBinary(NiObjectStream& stream) {
  NiBSplineFloatInterpolator::LoadBinary(stream);
  stream.ReadValue(m_fOffset);
  stream.ReadValue(m_fHalfRange);
}

void NiBSplineCompFloatInterpolator::SaveBinary(NiObjectStream& stream) {
  NiBSplineFloatInterpolator::SaveBinary(stream);
  stream.WriteValue(m_fOffset);
  stream.WriteValue(m_fHalfRange);
}

bool NiBSplineCompFloatInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiBSplineFloatInterpolator::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiBSplineCompFloatInterpolator*>(other);
  return m_fOffset == b->m_fOffset && m_fHalfRange == b->m_fHalfRange;
}

void NiBSplineCompFloatInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBSplineFloatInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplineCompFloatInterpolator"));
}
