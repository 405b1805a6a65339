#pragma once
// Animates the float of a named NiFloatExtraData of the target.
#include <cstdint>

#include "engine/animation/NiExtraDataController.h"

class NiFloatExtraDataController : public NiExtraDataController {
  NiDeclareType

      public : NiFloatExtraDataController() = default;
  explicit NiFloatExtraDataController(const NiFixedString& name) : NiExtraDataController(name) {}

  void Update(float time) override;
  bool UpdateValue(float time, float value, std::uint16_t index) override;
  NiEvaluator* CreatePoseEvaluator(std::uint16_t index = 0) override;
  NiInterpolator* CreatePoseInterpolator(std::uint16_t index = 0) override;
  void SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t index = 0) override;
  NiBlendInterpolator* CreateBlendInterpolator(std::uint16_t index = 0, bool managerControlled = false,
                                               float weightThreshold = 0.0f,
                                               std::uint8_t arraySize = 2) const override;
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t index) const override;
  // The driven value (0 without the extra data).
  void GetTargetValue(float& value) const;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  bool IsDrivenKind(const NiExtraData* data) const override;

 private:
};
