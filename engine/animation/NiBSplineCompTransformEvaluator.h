#pragma once
// The compact B-spline transform: 16-bit control points with an offset and
// a half range per channel.
#include <cstdint>

#include "engine/animation/NiBSplineTransformEvaluator.h"

class NiBSplineCompTransformEvaluator : public NiBSplineTransformEvaluator {
  NiDeclareType

      public : NiBSplineCompTransformEvaluator() = default;

  bool IsCompact() const override { return true; }
  float GetQuantOffset(std::uint16_t channel) const override;
  float GetQuantHalfRange(std::uint16_t channel) const override;
  void SetQuantization(std::uint16_t channel, float offset, float halfRange);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  float m_afOffset[3] = {kNoQuantisation, kNoQuantisation, kNoQuantisation};
  float m_afHalfRange[3] = {kNoQuantisation, kNoQuantisation, kNoQuantisation};
};
