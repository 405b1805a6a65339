#pragma once
// A B-spline evaluator of one float (one value per control point) curve.
#include "engine/animation/NiBSplineValueEvaluators.h"

class NiBSplineFloatEvaluator : public NiBSplineValueEvaluator<1, NiEvaluator::EVALFLOATCHANNEL> {
  NiDeclareType

      public : NiBSplineFloatEvaluator() = default;

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
