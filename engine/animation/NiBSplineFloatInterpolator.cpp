#include "engine/animation/NiBSplineFloatInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineFloatInterpolator, NiBSplineInterpolator);

NiObject* NiBSplineFloatInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineFloatInterpolator;
}

bool NiBSplineFloatInterpolator::Update(float time, NiObjectNET*, float& value) {
  if (time != m_fLastTime && m_kFloatCPHandle != INVALID_HANDLE) {
    float out[4] = {};
    if (EvaluateChannel(0, CurveParameter(time), out)) {
      float& stored = m_fFloatValue;
      stored = out[0];
    }
  }
  value = m_fFloatValue;
  m_fLastTime = time;
  return true;
}

void NiBSplineFloatInterpolator::CopyMembers(NiBSplineFloatInterpolator* copy, NiCloneContext& context) {
  NiBSplineInterpolator::CopyMembers(copy, context);
  copy->m_fFloatValue = m_fFloatValue;
  copy->m_kFloatCPHandle = m_kFloatCPHandle;
}

NiObject* NiBSplineFloatInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineFloatInterpolator;
  CopyMembers(copy, context);
  return copy;
}

void NiBSplineFloatInterpolator::LoadBinary(NiObjectStream& stream) {
  NiBSplineInterpolator::LoadBinary(stream);
  stream.ReadValue(m_fFloatValue);
  stream.ReadValue(m_kFloatCPHandle);
}

void NiBSplineFloatInterpolator::SaveBinary(NiObjectStream& stream) {
  NiBSplineInterpolator::SaveBinary(stream);
  stream.WriteValue(m_fFloatValue);
  stream.WriteValue(m_kFloatCPHandle);
}

bool NiBSplineFloatInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiBSplineInterpolator::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiBSplineFloatInterpolator*>(other);
  return m_fFloatValue == b->m_fFloatValue && m_kFloatCPHandle == b->m_kFloatCPHandle;
}

void NiBSplineFloatInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBSplineInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplineFloatInterpolator"));
  strings->Add(NiDebugFloat("m_fFloatValue", m_fFloatValue));
  strings->Add(NiDebugUInt("m_kFloatCPHandle", m_kFloatCPHandle));
}
