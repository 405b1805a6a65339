#pragma once
// A colour with alpha from one B-spline curve of dimension 4. An update at the time
// of the last one gives the stored value; without a curve the stored value
// stands. Update always answers true.
#include <cstdint>

#include "engine/animation/NiBSplineInterpolator.h"

class NiBSplineColorInterpolator : public NiBSplineInterpolator {
  NiDeclareType

      public : NiBSplineColorInterpolator() = default;

  bool Update(float time, NiObjectNET* target, NiColorA& value) override;
  bool IsColorValueSupported() const override { return true; }

  std::uint16_t CurveChannelCount() const override { return 1; }
  std::uint32_t CurveDimension(std::uint16_t channel) const override { return channel == 0 ? 4 : 0; }
  std::uint32_t GetCurveHandle(std::uint16_t channel) const override {
    return channel == 0 ? m_kColorACPHandle : INVALID_HANDLE;
  }
  void SetCurveHandle(std::uint32_t handle, std::uint16_t channel) override {
    if (channel == 0) m_kColorACPHandle = handle;
  }
  const NiColorA& GetValue() const { return m_kColorAValue; }
  void SetValue(const NiColorA& value) { m_kColorAValue = value; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  void CopyMembers(NiBSplineColorInterpolator* copy, NiCloneContext& context);

  NiColorA m_kColorAValue = NiColorA(0.0f, 0.0f, 0.0f, 0.0f);
  std::uint32_t m_kColorACPHandle = INVALID_HANDLE;
};
