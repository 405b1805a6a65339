#include "engine/animation/NiTransformController.h"

#include <cmath>

#include "engine/animation/NiBlendTransformInterpolator.h"
#include "engine/animation/NiConstTransformEvaluator.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiTransformController, NiSingleInterpController);

NiObject* NiTransformController::CreateObject(const char**, std::uint32_t) {
  return new NiTransformController;
}

NiMatrix3 NiTransformController::RotationOf(const NiQuaternion& q) {
  const float w = q.m_fW;
  const float x = q.m_fX;
  const float y = q.m_fY;
  const float z = q.m_fZ;
  NiMatrix3 m;
  m.m_pEntry[0][0] = 1.0f - 2.0f * (y * y + z * z);
  m.m_pEntry[0][1] = 2.0f * (x * y - w * z);
  m.m_pEntry[0][2] = 2.0f * (x * z + w * y);
  m.m_pEntry[1][0] = 2.0f * (x * y + w * z);
  m.m_pEntry[1][1] = 1.0f - 2.0f * (x * x + z * z);
  m.m_pEntry[1][2] = 2.0f * (y * z - w * x);
  m.m_pEntry[2][0] = 2.0f * (x * z - w * y);
  m.m_pEntry[2][1] = 2.0f * (y * z + w * x);
  m.m_pEntry[2][2] = 1.0f - 2.0f * (x * x + y * y);
  return m;
}

void NiTransformController::ApplyTransform(NiAVObject* object, const NiQuatTransform& value) {
  if (object == nullptr) return;
  if (value.IsTranslateValid()) object->SetTranslate(value.m_kTranslate);
  if (value.IsRotateValid()) object->SetRotate(RotationOf(value.m_kRotate));
  if (value.IsScaleValid()) object->SetScale(std::fabs(value.m_fScale));
}

void NiTransformController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  NiQuatTransform value;
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  ApplyTransform(NiDynamicCast<NiAVObject>(m_pkTarget), value);
}

NiQuatTransform NiTransformController::TargetTransform() const {
  const auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
  if (object == nullptr) return NiQuatTransform();
  NiQuaternion rotate;
  rotate.FromRotation(object->GetRotate());
  return NiQuatTransform(object->GetTranslate(), rotate, object->GetScale());
}

NiEvaluator* NiTransformController::CreatePoseEvaluator(std::uint16_t) {
  return new NiConstTransformEvaluator(TargetTransform());
}

NiInterpolator* NiTransformController::CreatePoseInterpolator(std::uint16_t) {
  return new NiTransformInterpolator(TargetTransform());
}

void NiTransformController::SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t) {
  if (auto* pose = NiDynamicCast<NiTransformInterpolator>(interpolator))
    pose->SetPoseValue(TargetTransform());
}

NiBlendInterpolator* NiTransformController::CreateBlendInterpolator(std::uint16_t, bool managerControlled,
                                                                    float weightThreshold,
                                                                    std::uint8_t arraySize) const {
  return new NiBlendTransformInterpolator(managerControlled, weightThreshold, arraySize);
}

bool NiTransformController::InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t) const {
  return interpolator != nullptr && interpolator->IsTransformValueSupported();
}

bool NiTransformController::InterpTargetIsCorrectType(NiObjectNET* target) const {
  return NiDynamicCast<NiAVObject>(target) != nullptr;
}

NiObject* NiTransformController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiTransformController;
  CopyMembers(copy, context);
  return copy;
}

void NiTransformController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiSingleInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTransformController"));
}
