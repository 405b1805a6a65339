#pragma once
// The blend of colour interpolators: the weighted mean of the items that
// give a value, component by component.
#include "engine/animation/NiBlendInterpolator.h"

class NiBlendColorInterpolator : public NiBlendInterpolator {
  NiDeclareType

      public : NiBlendColorInterpolator() = default;
  NiBlendColorInterpolator(bool managerControlled, float weightThreshold, std::uint8_t arraySize)
      : NiBlendInterpolator(managerControlled, weightThreshold, arraySize) {}

  bool Update(float time, NiObjectNET* target, NiColorA& value) override;
  bool IsColorValueSupported() const override { return true; }
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override {
    return interpolator != nullptr && interpolator->IsColorValueSupported();
  }
  const NiColorA& GetCachedValue() const { return m_kColorValue; }

  bool HasValidValue() const { return m_bValidValue; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  bool BlendValues(float time, NiObjectNET* target, NiColorA& value);

  NiColorA m_kColorValue = NiQuatTransform::INVALID_COLORA;
  bool m_bValidValue = false;
};

using NiBlendColorInterpolatorPtr = NiPointer<NiBlendColorInterpolator>;
