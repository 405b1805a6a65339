#include "engine/animation/NiBSplineCompTransformInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineCompTransformInterpolator, NiBSplineTransformInterpolator);

NiObject* NiBSplineCompTransformInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineCompTransformInterpolator;
}

NiObject* NiBSplineCompTransformInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineCompTransformInterpolator;
  CopyMembers(copy, context);
  for (int i = 0; i < 3; ++i) {
    copy->m_afOffset[i] = m_afOffset[i];
    copy->m_afHalfRange[i] = m_afHalfRange[i];
  }
  return copy;
}

// Stored as translation offset and half range, then rotation, then scale.
void NiBSplineCompTransformInterpolator::LoadBinary(NiObjectStream& stream) {
  NiBSplineTransformInterpolator::LoadBinary(stream);
  for (int i = 0; i < 3; ++i) {
    stream.ReadValue(m_afOffset[i]);
    stream.ReadValue(m_afHalfRange[i]);
  }
}

void NiBSplineCompTransformInterpolator::SaveBinary(NiObjectStream& stream) {
  NiBSplineTransformInterpolator::SaveBinary(stream);
  for (int i = 0; i < 3; ++i) {
    stream.WriteValue(m_afOffset[i]);
    stream.WriteValue(m_afHalfRange[i]);
  }
}

bool NiBSplineCompTransformInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiBSplineTransformInterpolator::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiBSplineCompTransformInterpolator*>(other);
  for (int i = 0; i < 3; ++i) {
    if (m_afOffset[i] != b->m_afOffset[i] || m_afHalfRange[i] != b->m_afHalfRange[i]) return false;
  }
  return true;
}

void NiBSplineCompTransformInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBSplineTransformInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplineCompTransformInterpolator"));
}
