#include "engine/animation/NiBSplineCompPoint3Interpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineCompPoint3Interpolator, NiBSplinePoint3Interpolator);

NiObject* NiBSplineCompPoint3Interpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineCompPoint3Interpolator;
}

NiObject* NiBSplineCompPoint3Interpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineCompPoint3Interpolator;
  CopyMembers(copy, context);
  copy->m_fOffset = m_fOffset;
  copy->m_fHalfRange = m_fHalfRange;
  return copy;
}

void NiBSplineCompPoint3Interpolator::LoadBinary(NiObjectStream& stream) {
  NiBSplinePoint3Interpolator::LoadBinary(stream);
  stream.ReadValue(m_fOffset);
  stream.ReadValue(m_fHalfRange);
}

void NiBSplineCompPoint3Interpolator::SaveBinary(NiObjectStream& stream) {
  NiBSplinePoint3Interpolator::SaveBinary(stream);
  stream.WriteValue(m_fOffset);
  stream.WriteValue(m_fHalfRange);
}

bool NiBSplineCompPoint3Interpolator::IsEqualTo(const NiObject* other) const {
  if (!NiBSplinePoint3Interpolator::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiBSplineCompPoint3Interpolator*>(other);
  return m_fOffset == b->m_fOffset && m_fHalfRange == b->m_fHalfRange;
}

void NiBSplineCompPoint3Interpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBSplinePoint3Interpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplineCompPoint3Interpolator"));
}
