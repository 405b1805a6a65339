#pragma once
// The blend of quaternion interpolators: a running normalised sum, each
// item brought into the hemisphere of the sum so far.
#include "engine/animation/NiBlendInterpolator.h"

class NiBlendQuaternionInterpolator : public NiBlendInterpolator {
  NiDeclareType

      public : NiBlendQuaternionInterpolator() = default;
  NiBlendQuaternionInterpolator(bool managerControlled, float weightThreshold, std::uint8_t arraySize)
      : NiBlendInterpolator(managerControlled, weightThreshold, arraySize) {}

  bool Update(float time, NiObjectNET* target, NiQuaternion& value) override;
  bool IsQuaternionValueSupported() const override { return true; }
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override {
    return interpolator != nullptr && interpolator->IsQuaternionValueSupported();
  }
  const NiQuaternion& GetCachedValue() const { return m_kQuaternionValue; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  bool BlendValues(float time, NiObjectNET* target, NiQuaternion& value);

  NiQuaternion m_kQuaternionValue = NiQuatTransform::INVALID_QUATERNION;
};

using NiBlendQuaternionInterpolatorPtr = NiPointer<NiBlendQuaternionInterpolator>;
