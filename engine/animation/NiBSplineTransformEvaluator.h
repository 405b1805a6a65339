#pragma once
// A transform from three B-spline curves (translation 3, rotation 4, scale
// 1 values per control point), or fixed pose parts where a channel has no
// curve.
#include <cstdint>

#include "engine/animation/NiBSplineEvaluator.h"
#include "engine/animation/NiQuatTransform.h"

class NiBSplineTransformEvaluator : public NiBSplineEvaluator {
  NiDeclareType

      public : NiBSplineTransformEvaluator();

  std::uint16_t CurveChannelCount() const override { return 3; }
  std::uint32_t CurveDimension(std::uint16_t channel) const override;
  std::uint32_t GetCurveHandle(std::uint16_t channel) const override;
  void SetCurveHandle(std::uint32_t handle, std::uint16_t channel) override;
  void SetEvalChannelTypes() override;

  const NiQuatTransform& GetPoseValue() const { return m_kTransformValue; }
  // Each stores its part, drops the channel's curve when there is data and
  // recomputes the channel types.
  void SetPosedTranslation(const NiPoint3& translation);
  void SetPosedRotation(const NiQuaternion& rotation);
  void SetPosedScale(float scale);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  std::uint8_t ChannelKind(std::uint16_t channel) const override;
  bool PosedValue(std::uint16_t channel, void* value) const override;
  void CopyTransformMembers(NiBSplineTransformEvaluator* copy, NiCloneContext& context) const;

  NiQuatTransform m_kTransformValue;
  std::uint32_t m_akHandles[3] = {INVALID_HANDLE, INVALID_HANDLE, INVALID_HANDLE};
};
