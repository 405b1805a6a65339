#pragma once
// The base of single-interpolator controllers that drive a float value: pose
// values come from the target's current value (GetTargetFloatValue), blends
// are NiBlendFloatInterpolators.
#include <cstdint>

#include "engine/animation/NiSingleInterpController.h"

class NiFloatInterpController : public NiSingleInterpController {
  NiDeclareType

      public : NiEvaluator*
               CreatePoseEvaluator(std::uint16_t index = 0) override;
  NiInterpolator* CreatePoseInterpolator(std::uint16_t index = 0) override;
  void SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t index = 0) override;
  NiBlendInterpolator* CreateBlendInterpolator(std::uint16_t index = 0, bool managerControlled = false,
                                               float weightThreshold = 0.0f,
                                               std::uint8_t arraySize = 2) const override;
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t index) const override;
  virtual void GetTargetFloatValue(float& value) const = 0;

  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  NiFloatInterpController() = default;
};
