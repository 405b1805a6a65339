#include "engine/animation/NiBSplineTransformEvaluator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBSplineTransformEvaluator, NiBSplineEvaluator);

namespace {

constexpr std::uint8_t kKinds[3] = {NiEvaluator::EVALPOINT3CHANNEL, NiEvaluator::EVALROTCHANNEL,
                                    NiEvaluator::EVALFLOATCHANNEL};
constexpr std::uint32_t kDimensions[3] = {3, 4, 1};

}  // namespace

NiObject* NiBSplineTransformEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineTransformEvaluator;
}

NiBSplineTransformEvaluator::NiBSplineTransformEvaluator() { SetFlags(EVAL_TRANSFORM); }

std::uint32_t NiBSplineTransformEvaluator::CurveDimension(std::uint16_t channel) const {
  return channel < 3 ? kDimensions[channel] : 0;
}

std::uint8_t NiBSplineTransformEvaluator::ChannelKind(std::uint16_t channel) const {
  return channel < 3 ? kKinds[channel] : 0;
}

std::uint32_t NiBSplineTransformEvaluator::GetCurveHandle(std::uint16_t channel) const {
  return channel < 3 ? m_akHandles[channel] : INVALID_HANDLE;
}

void NiBSplineTransformEvaluator::SetCurveHandle(std::uint32_t handle, std::uint16_t channel) {
  if (channel >= 3) return;
  m_akHandles[channel] = handle;
  SetEvalChannelTypes();
}

void NiBSplineTransformEvaluator::SetEvalChannelTypes() {
  const bool posed[3] = {m_kTransformValue.IsTranslateValid(), m_kTransformValue.IsRotateValid(),
                         m_kTransformValue.IsScaleValid()};
  for (std::uint16_t c = 0; c < 3; ++c) {
    std::uint8_t type = 0;
    if (CurvePointCount(c) > 0)
      type = kKinds[c];
    else if (posed[c])
      type = kKinds[c] | EVAL_POSED;
    SetRawEvalChannelType(c, type);
  }
}

void NiBSplineTransformEvaluator::SetPosedTranslation(const NiPoint3& translation) {
  m_kTransformValue.m_kTranslate = translation;
  if (m_spData != nullptr) m_akHandles[0] = INVALID_HANDLE;
  SetEvalChannelTypes();
}

void NiBSplineTransformEvaluator::SetPosedRotation(const NiQuaternion& rotation) {
  m_kTransformValue.m_kRotate = rotation;
  if (m_spData != nullptr) m_akHandles[1] = INVALID_HANDLE;
  SetEvalChannelTypes();
}

void NiBSplineTransformEvaluator::SetPosedScale(float scale) {
  m_kTransformValue.m_fScale = scale;
  if (m_spData != nullptr) m_akHandles[2] = INVALID_HANDLE;
  SetEvalChannelTypes();
}

bool NiBSplineTransformEvaluator::PosedValue(std::uint16_t channel, void* value) const {
  switch (channel) {
    case 0:
      *static_cast<NiPoint3*>(value) = m_kTransformValue.m_kTranslate;
      return true;
    case 1:
      *static_cast<NiQuaternion*>(value) = m_kTransformValue.m_kRotate;
      return true;
    case 2:
      *static_cast<float*>(value) = m_kTransformValue.m_fScale;
      return true;
    default:
      return false;
  }
}

void NiBSplineTransformEvaluator::CopyTransformMembers(NiBSplineTransformEvaluator* copy,
                                                       NiCloneContext& context) const {
  CopyMembers(copy, context);
  copy->m_kTransformValue = m_kTransformValue;
  for (int c = 0; c < 3; ++c) copy->m_akHandles[c] = m_akHandles[c];
}

NiObject* NiBSplineTransformEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineTransformEvaluator;
  CopyTransformMembers(copy, context);
  return copy;
}

void NiBSplineTransformEvaluator::LoadBinary(NiObjectStream& stream) {
  NiBSplineEvaluator::LoadBinary(stream);
  m_kTransformValue.LoadBinary(stream);
  for (std::uint32_t& handle : m_akHandles) stream.ReadValue(handle);
  SanitizeChannelTypes();
  SetFlags(GetFlags() | EVAL_TRANSFORM);
}

void NiBSplineTransformEvaluator::SaveBinary(NiObjectStream& stream) {
  NiBSplineEvaluator::SaveBinary(stream);
  m_kTransformValue.SaveBinary(stream);
  for (std::uint32_t handle : m_akHandles) stream.WriteValue(handle);
}

bool NiBSplineTransformEvaluator::IsEqualTo(const NiObject* other) const {
  if (!NiBSplineEvaluator::IsEqualTo(other)) return false;
  const auto* evaluator = static_cast<const NiBSplineTransformEvaluator*>(other);
  if (!(m_kTransformValue == evaluator->m_kTransformValue)) return false;
  for (int c = 0; c < 3; ++c)
    if (m_akHandles[c] != evaluator->m_akHandles[c]) return false;
  return true;
}

void NiBSplineTransformEvaluator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBSplineEvaluator::AddDebugStrings(strings);
  m_kTransformValue.AddDebugStrings(strings);
  strings->Add(NiDebugUInt("m_kTransCPHandle", m_akHandles[0]));
  strings->Add(NiDebugUInt("m_kRotCPHandle", m_akHandles[1]));
  strings->Add(NiDebugUInt("m_kScaleCPHandle", m_akHandles[2]));
}
