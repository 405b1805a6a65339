#include "engine/animation/NiBSplineColorInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineColorInterpolator, NiBSplineInterpolator);

NiObject* NiBSplineColorInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineColorInterpolator;
}

bool NiBSplineColorInterpolator::Update(float time, NiObjectNET*, NiColorA& value) {
  if (time != m_fLastTime && m_kColorACPHandle != INVALID_HANDLE) {
    float out[4] = {};
    if (EvaluateChannel(0, CurveParameter(time), out)) {
      NiColorA& stored = m_kColorAValue;
      stored = NiColorA(out[0], out[1], out[2], out[3]);
    }
  }
  value = m_kColorAValue;
  m_fLastTime = time;
  return true;
}

void NiBSplineColorInterpolator::CopyMembers(NiBSplineColorInterpolator* copy, NiCloneContext& context) {
  NiBSplineInterpolator::CopyMembers(copy, context);
  copy->m_kColorAValue = m_kColorAValue;
  copy->m_kColorACPHandle = m_kColorACPHandle;
}

NiObject* NiBSplineColorInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineColorInterpolator;
  CopyMembers(copy, context);
  return copy;
}

void NiBSplineColorInterpolator::LoadBinary(NiObjectStream& stream) {
  NiBSplineInterpolator::LoadBinary(stream);
  m_kColorAValue.LoadBinary(stream);
  stream.ReadValue(m_kColorACPHandle);
}

void NiBSplineColorInterpolator::SaveBinary(NiObjectStream& stream) {
  NiBSplineInterpolator::SaveBinary(stream);
  m_kColorAValue.SaveBinary(stream);
  stream.WriteValue(m_kColorACPHandle);
}

bool NiBSplineColorInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiBSplineInterpolator::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiBSplineColorInterpolator*>(other);
  return m_kColorAValue == b->m_kColorAValue && m_kColorACPHandle == b->m_kColorACPHandle;
}

void NiBSplineColorInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBSplineInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplineColorInterpolator"));
  strings->Add(NiDebugUInt("m_kColorACPHandle", m_kColorACPHandle));
}
