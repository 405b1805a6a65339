#pragma once
// The blend of 3-vector interpolators: the weighted mean of the items that
// give a value.
#include "engine/animation/NiBlendInterpolator.h"

class NiBlendPoint3Interpolator : public NiBlendInterpolator {
  NiDeclareType

      public : NiBlendPoint3Interpolator() = default;
  NiBlendPoint3Interpolator(bool managerControlled, float weightThreshold, std::uint8_t arraySize)
      : NiBlendInterpolator(managerControlled, weightThreshold, arraySize) {}

  bool Update(float time, NiObjectNET* target, NiPoint3& value) override;
  bool IsPoint3ValueSupported() const override { return true; }
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override {
    return interpolator != nullptr && interpolator->IsPoint3ValueSupported();
  }
  const NiPoint3& GetCachedValue() const { return m_kPoint3Value; }

  bool HasValidValue() const { return m_bValidValue; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  bool BlendValues(float time, NiObjectNET* target, NiPoint3& value);

  NiPoint3 m_kPoint3Value = NiQuatTransform::INVALID_POINT3;
  bool m_bValidValue = false;
};

using NiBlendPoint3InterpolatorPtr = NiPointer<NiBlendPoint3Interpolator>;
