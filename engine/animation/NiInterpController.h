#pragma once
// The base of every controller that takes its values from interpolators.
// A controller sequence binds interpolators to it, asks it for pose and
// blend interpolators and pushes evaluated values into it (UpdateValue);
// otherwise the controller animates itself from its own time. The
// manager-controlled flag marks a controller driven by a sequence: it then
// neither updates itself nor resets its key times.
#include <cstdint>

#include "engine/animation/NiBlendInterpolator.h"
#include "engine/animation/NiEvaluator.h"
#include "engine/animation/NiInterpolator.h"
#include "engine/main/scene/NiTimeController.h"

class NiControllerSequence;

class NiInterpController : public NiTimeController {
  NiDeclareType

      public : ~NiInterpController() override = default;

  virtual std::uint16_t GetInterpolatorCount() const = 0;
  virtual const char* GetInterpolatorID(std::uint16_t index = 0) = 0;
  virtual std::uint16_t GetInterpolatorIndex(const char* id) const = 0;
  virtual NiInterpolator* GetInterpolator(std::uint16_t index = 0) const = 0;
  virtual void SetInterpolator(NiInterpolator* interpolator, std::uint16_t index = 0) = 0;
  // The key-time range from the interpolators (0..0 here); a
  // manager-controlled controller keeps its range.
  virtual void ResetTimeExtrema();
  virtual const char* GetCtlrID() { return nullptr; }
  virtual bool UpdateValue(float time, NiQuaternion& value, std::uint16_t index);
  virtual bool UpdateValue(float time, NiPoint3& value, std::uint16_t index);
  virtual bool UpdateValue(float time, NiColorA& value, std::uint16_t index);
  virtual bool UpdateValue(float time, float value, std::uint16_t index);
  virtual bool UpdateValue(float time, bool value, std::uint16_t index);
  // The evaluator form: the controller pulls its value from the evaluator
  // itself, through the sequence's scratch-pad entry for that evaluator.
  // False here (the controller does not take values this way).
  virtual bool UpdateValue(float time, NiControllerSequence* sequence, NiEvaluator* evaluator,
                           NiEvaluatorSPData* scratchPadEntry, std::uint16_t index);
  virtual NiEvaluator* CreatePoseEvaluator(std::uint16_t index = 0) = 0;
  virtual NiInterpolator* CreatePoseInterpolator(std::uint16_t index = 0) = 0;
  virtual void SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t index = 0) = 0;
  virtual NiBlendInterpolator* CreateBlendInterpolator(std::uint16_t index = 0,
                                                       bool managerControlled = false,
                                                       float weightThreshold = 0.0f,
                                                       std::uint8_t arraySize = 2) const = 0;
  void GuaranteeTimeRange(float start, float end) override = 0;
  virtual bool InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t index) const = 0;

  bool GetManagerControlled() const { return (m_uFlags & MANAGERCONTROLLED_MASK) != 0; }
  void SetManagerControlled(bool on) { SetBit(on, MANAGERCONTROLLED_MASK); }

  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  NiInterpController() { SetManagerControlled(false); }
};

using NiInterpControllerPtr = NiPointer<NiInterpController>;
