#pragma once
// A B-spline evaluator of one colour (r, g, b, a per control point) curve.
#include "engine/animation/NiBSplineValueEvaluators.h"

class NiBSplineColorEvaluator : public NiBSplineValueEvaluator<4, NiEvaluator::EVALCOLORCHANNEL> {
  NiDeclareType

      public : NiBSplineColorEvaluator() = default;

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
