#pragma once
// The blend of transform interpolators: translation, rotation and scale
// are weighted part by part, each over the items that give that part;
// rotations are brought into one hemisphere before they are summed.
#include "engine/animation/NiBlendInterpolator.h"

class NiBlendTransformInterpolator : public NiBlendInterpolator {
  NiDeclareType

      public : NiBlendTransformInterpolator() = default;
  NiBlendTransformInterpolator(bool managerControlled, float weightThreshold, std::uint8_t arraySize)
      : NiBlendInterpolator(managerControlled, weightThreshold, arraySize) {}

  bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
  bool IsTransformValueSupported() const override { return true; }
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override {
    return interpolator != nullptr && interpolator->IsTransformValueSupported();
  }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  bool BlendValues(float time, NiObjectNET* target, NiQuatTransform& value);
};

using NiBlendTransformInterpolatorPtr = NiPointer<NiBlendTransformInterpolator>;
