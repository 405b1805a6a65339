#pragma once
// Animates the local transform (translation, rotation, uniform scale) of
// one scene object from a transform interpolator. Only the valid parts of
// the produced value are written; a negative scale is written as its
// absolute value. Files name the class "NiKeyframeController" too.
#include <cstdint>

#include "engine/animation/NiSingleInterpController.h"
#include "engine/math/NiMatrix3.h"

class NiAVObject;

class NiTransformController : public NiSingleInterpController {
  NiDeclareType

      public : NiTransformController() = default;

  void Update(float time) override;
  bool IsTransformController() const override { return true; }
  NiEvaluator* CreatePoseEvaluator(std::uint16_t index = 0) override;
  NiInterpolator* CreatePoseInterpolator(std::uint16_t index = 0) override;
  void SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t index = 0) override;
  NiBlendInterpolator* CreateBlendInterpolator(std::uint16_t index = 0, bool managerControlled = false,
                                               float weightThreshold = 0.0f,
                                               std::uint8_t arraySize = 2) const override;
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t index) const override;
  bool InterpTargetIsCorrectType(NiObjectNET* target) const override;

  // The rotation matrix of a unit quaternion.
  static NiMatrix3 RotationOf(const NiQuaternion& q);
  // Writes the valid parts of a transform into the object's local
  // transform.
  static void ApplyTransform(NiAVObject* object, const NiQuatTransform& value);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  // The target's local transform, every part valid.
  NiQuatTransform TargetTransform() const;
};

using NiTransformControllerPtr = NiPointer<NiTransformController>;
