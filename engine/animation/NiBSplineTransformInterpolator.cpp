#include "engine/animation/NiBSplineTransformInterpolator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineTransformInterpolator, NiBSplineInterpolator);

NiObject* NiBSplineTransformInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineTransformInterpolator;
}

bool NiBSplineTransformInterpolator::Update(float time, NiObjectNET*, NiQuatTransform& value) {
  if (time == m_fLastTime) {
    value = m_kTransformValue;
    return !m_kTransformValue.IsTransformInvalid();
  }
  const float u = CurveParameter(time);
  float out[4];
  if (m_kTransCPHandle != INVALID_HANDLE && EvaluateChannel(POSITION, u, out))
    m_kTransformValue.m_kTranslate = NiPoint3(out[0], out[1], out[2]);
  if (m_kRotCPHandle != INVALID_HANDLE && EvaluateChannel(ROTATION, u, out))
    m_kTransformValue.m_kRotate = NiQuatTransform::Normalized(NiQuaternion(out[0], out[1], out[2], out[3]));
  if (m_kScaleCPHandle != INVALID_HANDLE && EvaluateChannel(SCALE, u, out))
    m_kTransformValue.m_fScale = out[0];
  value = m_kTransformValue;
  if (m_kTransformValue.IsTransformInvalid()) return false;
  m_fLastTime = time;
  return true;
}

std::uint32_t NiBSplineTransformInterpolator::CurveDimension(std::uint16_t channel) const {
  switch (channel) {
    case POSITION:
      return 3;
    case ROTATION:
      return 4;
    case SCALE:
      return 1;
    default:
      return 0;
  }
}

bool NiBSplineTransformInterpolator::IsChannelConstant(std::uint16_t channel) const {
  if (channel > SCALE || CurvePointCount(channel) != 0) return false;
  switch (channel) {
    case POSITION:
      return m_kTransformValue.IsTranslateValid();
    case ROTATION:
      return m_kTransformValue.IsRotateValid();
    default:
      return m_kTransformValue.IsScaleValid();
  }
}

std::uint32_t NiBSplineTransformInterpolator::GetCurveHandle(std::uint16_t channel) const {
  switch (channel) {
    case POSITION:
      return m_kTransCPHandle;
    case ROTATION:
      return m_kRotCPHandle;
    case SCALE:
      return m_kScaleCPHandle;
    default:
      return INVALID_HANDLE;
  }
}

void NiBSplineTransformInterpolator::SetCurveHandle(std::uint32_t handle, std::uint16_t channel) {
  switch (channel) {
    case POSITION:
      m_kTransCPHandle = handle;
      break;
    case ROTATION:
      m_kRotCPHandle = handle;
      break;
    case SCALE:
      m_kScaleCPHandle = handle;
      break;
    default:
      break;
  }
}

void NiBSplineTransformInterpolator::CopyMembers(NiBSplineTransformInterpolator* copy,
                                                 NiCloneContext& context) {
  NiBSplineInterpolator::CopyMembers(copy, context);
  copy->m_kTransformValue = m_kTransformValue;
  copy->m_kTransCPHandle = m_kTransCPHandle;
  copy->m_kRotCPHandle = m_kRotCPHandle;
  copy->m_kScaleCPHandle = m_kScaleCPHandle;
}

NiObject* NiBSplineTransformInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineTransformInterpolator;
  CopyMembers(copy, context);
  return copy;
}

void NiBSplineTransformInterpolator::LoadBinary(NiObjectStream& stream) {
  NiBSplineInterpolator::LoadBinary(stream);
  m_kTransformValue.LoadBinary(stream);
  stream.ReadValue(m_kTransCPHandle);
  stream.ReadValue(m_kRotCPHandle);
  stream.ReadValue(m_kScaleCPHandle);
}

void NiBSplineTransformInterpolator::SaveBinary(NiObjectStream& stream) {
  NiBSplineInterpolator::SaveBinary(stream);
  m_kTransformValue.SaveBinary(stream);
  stream.WriteValue(m_kTransCPHandle);
  stream.WriteValue(m_kRotCPHandle);
  stream.WriteValue(m_kScaleCPHandle);
}

bool NiBSplineTransformInterpolator::IsEqualTo(const NiObject* other) const {
  if (!NiBSplineInterpolator::IsEqualTo(other)) return false;
  const auto* b = static_cast<const NiBSplineTransformInterpolator*>(other);
  return m_kTransformValue == b->m_kTransformValue && m_kTransCPHandle == b->m_kTransCPHandle &&
         m_kRotCPHandle == b->m_kRotCPHandle && m_kScaleCPHandle == b->m_kScaleCPHandle;
}

void NiBSplineTransformInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBSplineInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBSplineTransformInterpolator"));
  m_kTransformValue.AddDebugStrings(strings);
  strings->Add(NiDebugUInt("m_kTransCPHandle", m_kTransCPHandle));
  strings->Add(NiDebugUInt("m_kRotCPHandle", m_kRotCPHandle));
  strings->Add(NiDebugUInt("m_kScaleCPHandle", m_kScaleCPHandle));
}
