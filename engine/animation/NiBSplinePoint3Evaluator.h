#pragma once
// A B-spline evaluator of one point3 (three values per control point) curve.
#include "engine/animation/NiBSplineValueEvaluators.h"

class NiBSplinePoint3Evaluator : public NiBSplineValueEvaluator<3, NiEvaluator::EVALPOINT3CHANNEL> {
  NiDeclareType

      public : NiBSplinePoint3Evaluator() = default;

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
