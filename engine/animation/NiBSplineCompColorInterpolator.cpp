#include "engine/animation/NiBSplineCompColorInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineCompColorInterpolator, NiBSplineColorInterpolator);

NiObject* NiBSplineCompColorInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineCompColorInterpolator;
}

NiObject* NiBSplineCompColorInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineCompColorInterpolator;
  CopyMembers(copy, context);
  copy->m_fOffset = m_fOffset;
  copy->m_fHalfRange = m_fHalfRange;
  return copy;
}

void NiBSplineCompColorInterpolator::LoadBinary(NiObjectStream& stream) {
  NiBSplineColorInterpolator::LoadBinary(stream);
  stream.ReadValue(m_fOffset);
  stream.ReadValue(m_fHalfRange);
}

void NiBSplineCompColorInterpolator::SaveBinary(NiObjectStream& stream) {
  NiBSplineColorInterpolator::SaveBinary(stream);
  stream.WriteValue(m_fOffset);
  stream.WriteValue(m_fHalfRange);
}

bool NiBSplineCompColorInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiBSplineColorInterpolator::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiBSplineCompColorInterpolator*>(other);
  return m_fOffset == b->m_fOffset && m_fHalfRange == b->m_fHalfRange;
}

void NiBSplineCompColorInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBSplineColorInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplineCompColorInterpolator"));
}
