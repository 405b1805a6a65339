#pragma once
// The base of single-interpolator controllers that drive a NiPoint3 value: pose
// values come from the target's current value (GetTargetPoint3Value), blends
// are NiBlendPoint3Interpolators.
#include <cstdint>

#include "engine/animation/NiSingleInterpController.h"

class NiPoint3InterpController : public NiSingleInterpController {
  NiDeclareType

      public : NiEvaluator*
               CreatePoseEvaluator(std::uint16_t index = 0) override;
  NiInterpolator* CreatePoseInterpolator(std::uint16_t index = 0) override;
  void SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t index = 0) override;
  NiBlendInterpolator* CreateBlendInterpolator(std::uint16_t index = 0, bool managerControlled = false,
                                               float weightThreshold = 0.0f,
                                               std::uint8_t arraySize = 2) const override;
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t index) const override;
  virtual void GetTargetPoint3Value(NiPoint3& value) const = 0;

  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  NiPoint3InterpController() = default;
};
