#pragma once
// A float from one B-spline curve of dimension 1. An update at the time
// of the last one gives the stored value; without a curve the stored value
// stands. Update always answers true.
#include <cstdint>

#include "engine/animation/NiBSplineInterpolator.h"

class NiBSplineFloatInterpolator : public NiBSplineInterpolator {
  NiDeclareType

      public : NiBSplineFloatInterpolator() = default;

  bool Update(float time, NiObjectNET* target, float& value) override;
  bool IsFloatValueSupported() const override { return true; }

  std::uint16_t CurveChannelCount() const override { return 1; }
  std::uint32_t CurveDimension(std::uint16_t channel) const override { return channel == 0 ? 1 : 0; }
  std::uint32_t GetCurveHandle(std::uint16_t channel) const override {
    return channel == 0 ? m_kFloatCPHandle : INVALID_HANDLE;
  }
  void SetCurveHandle(std::uint32_t handle, std::uint16_t channel) override {
    if (channel == 0) m_kFloatCPHandle = handle;
  }
  float GetValue() const { return m_fFloatValue; }
  void SetValue(float value) { m_fFloatValue = value; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  void CopyMembers(NiBSplineFloatInterpolator* copy, NiCloneContext& context);

  float m_fFloatValue = NiQuatTransform::INVALID;
  std::uint32_t m_kFloatCPHandle = INVALID_HANDLE;
};
