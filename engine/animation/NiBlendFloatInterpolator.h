#pragma once
// The blend of float interpolators: the weighted mean of the items that give
// a value.
#include "engine/animation/NiBlendInterpolator.h"

class NiBlendFloatInterpolator : public NiBlendInterpolator {
  NiDeclareType

      public : NiBlendFloatInterpolator() = default;
  NiBlendFloatInterpolator(bool managerControlled, float weightThreshold, std::uint8_t arraySize)
      : NiBlendInterpolator(managerControlled, weightThreshold, arraySize) {}

  bool Update(float time, NiObjectNET* target, float& value) override;
  bool IsFloatValueSupported() const override { return true; }
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override {
    return interpolator != nullptr && interpolator->IsFloatValueSupported();
  }
  const float& GetCachedValue() const { return m_fFloatValue; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  bool BlendValues(float time, NiObjectNET* target, float& value);

  float m_fFloatValue = NiQuatTransform::INVALID;
};

using NiBlendFloatInterpolatorPtr = NiPointer<NiBlendFloatInterpolator>;
