#include "engine/animation/NiBSplinePoint3Interpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplinePoint3Interpolator, NiBSplineInterpolator);

NiObject* NiBSplinePoint3Interpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplinePoint3Interpolator;
}

bool NiBSplinePoint3Interpolator::Update(float time, NiObjectNET*, NiPoint3& value) {
  if (time != m_fLastTime && m_kPoint3CPHandle != INVALID_HANDLE) {
    float out[4] = {};
    if (EvaluateChannel(0, CurveParameter(time), out)) {
      NiPoint3& stored = m_kPoint3Value;
      stored = NiPoint3(out[0], out[1], out[2]);
    }
  }
  value = m_kPoint3Value;
  m_fLastTime = time;
  return true;
}

void NiBSplinePoint3Interpolator::CopyMembers(NiBSplinePoint3Interpolator* copy, NiCloneContext& context) {
  NiBSplineInterpolator::CopyMembers(copy, context);
  copy->m_kPoint3Value = m_kPoint3Value;
  copy->m_kPoint3CPHandle = m_kPoint3CPHandle;
}

NiObject* NiBSplinePoint3Interpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplinePoint3Interpolator;
  CopyMembers(copy, context);
  return copy;
}

void NiBSplinePoint3Interpolator::LoadBinary(NiObjectStream& stream) {
  NiBSplineInterpolator::LoadBinary(stream);
  m_kPoint3Value.LoadBinary(stream);
  stream.ReadValue(m_kPoint3CPHandle);
}

void NiBSplinePoint3Interpolator::SaveBinary(NiObjectStream& stream) {
  NiBSplineInterpolator::SaveBinary(stream);
  m_kPoint3Value.SaveBinary(stream);
  stream.WriteValue(m_kPoint3CPHandle);
}

bool NiBSplinePoint3Interpolator::IsEqualTo(const NiObject* other) const {
  if (!NiBSplineInterpolator::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiBSplinePoint3Interpolator*>(other);
  return m_kPoint3Value == b->m_kPoint3Value && m_kPoint3CPHandle == b->m_kPoint3CPHandle;
}

void NiBSplinePoint3Interpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBSplineInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplinePoint3Interpolator"));
  strings->Add(NiDebugUInt("m_kPoint3CPHandle", m_kPoint3CPHandle));
}
