#pragma once
// The blend of bool interpolators: true when the weighted share of the
// items that answer true is at least one half. The cache holds 0 (false),
// 1 (true) or 2 (no value).
#include "engine/animation/NiBlendInterpolator.h"

class NiBlendBoolInterpolator : public NiBlendInterpolator {
  NiDeclareType

      public : NiBlendBoolInterpolator() = default;
  NiBlendBoolInterpolator(bool managerControlled, float weightThreshold, std::uint8_t arraySize)
      : NiBlendInterpolator(managerControlled, weightThreshold, arraySize) {}

  bool Update(float time, NiObjectNET* target, bool& value) override;
  bool IsBoolValueSupported() const override { return true; }
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override {
    return interpolator != nullptr && interpolator->IsBoolValueSupported();
  }
  std::uint8_t GetCachedValue() const { return m_bBoolValue; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  bool BlendValues(float time, NiObjectNET* target, bool& value);

  std::uint8_t m_bBoolValue = 2;
};

using NiBlendBoolInterpolatorPtr = NiPointer<NiBlendBoolInterpolator>;
