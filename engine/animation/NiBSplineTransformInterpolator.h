#pragma once
// A transform from three B-spline curves: translation (dimension 3),
// rotation (4, w x y z, normalised) and scale (1). A channel without a
// curve keeps its pose part; the pose doubles as the cache of the last
// result.
#include <cstdint>

#include "engine/animation/NiBSplineInterpolator.h"

class NiBSplineTransformInterpolator : public NiBSplineInterpolator {
  NiDeclareType

      public : enum Channel : std::uint16_t {
        POSITION = 0,
        ROTATION = 1,
        SCALE = 2
      };

  NiBSplineTransformInterpolator() = default;

  bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
  bool IsTransformValueSupported() const override { return true; }

  std::uint16_t CurveChannelCount() const override { return 3; }
  std::uint32_t CurveDimension(std::uint16_t channel) const override;
  bool IsChannelConstant(std::uint16_t channel) const override;
  std::uint32_t GetCurveHandle(std::uint16_t channel) const override;
  void SetCurveHandle(std::uint32_t handle, std::uint16_t channel) override;
  const NiQuatTransform& GetPoseValue() const { return m_kTransformValue; }
  void SetPoseValue(const NiQuatTransform& pose) { m_kTransformValue = pose; }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  void CopyMembers(NiBSplineTransformInterpolator* copy, NiCloneContext& context);

  NiQuatTransform m_kTransformValue;
  std::uint32_t m_kTransCPHandle = INVALID_HANDLE;
  std::uint32_t m_kRotCPHandle = INVALID_HANDLE;
  std::uint32_t m_kScaleCPHandle = INVALID_HANDLE;
};
