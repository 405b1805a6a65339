#pragma once
// A 3-vector from one B-spline curve of dimension 3. An update at the time
// of the last one gives the stored value; without a curve the stored value
// stands. Update always answers true.
#include <cstdint>

#include "engine/animation/NiBSplineInterpolator.h"

class NiBSplinePoint3Interpolator : public NiBSplineInterpolator {
  NiDeclareType

      public : NiBSplinePoint3Interpolator() = default;

  bool Update(float time, NiObjectNET* target, NiPoint3& value) override;
  bool IsPoint3ValueSupported() const override { return true; }

  std::uint16_t CurveChannelCount() const override { return 1; }
  std::uint32_t CurveDimension(std::uint16_t channel) const override { return channel == 0 ? 3 : 0; }
  std::uint32_t GetCurveHandle(std::uint16_t channel) const override {
    return channel == 0 ? m_kPoint3CPHandle : INVALID_HANDLE;
  }
  void SetCurveHandle(std::uint32_t handle, std::uint16_t channel) override {
    if (channel == 0) m_kPoint3CPHandle = handle;
  }
  const NiPoint3& GetValue() const { return m_kPoint3Value; }
  void SetValue(const NiPoint3& value) { m_kPoint3Value = value; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  void CopyMembers(NiBSplinePoint3Interpolator* copy, NiCloneContext& context);

  NiPoint3 m_kPoint3Value = NiQuatTransform::INVALID_POINT3;
  std::uint32_t m_kPoint3CPHandle = INVALID_HANDLE;
};
