#pragma once
// The compact form of NiBSplinePoint3Evaluator: 16-bit control points with an offset and a
// half range.
#include "engine/animation/NiBSplinePoint3Evaluator.h"

class NiBSplineCompPoint3Evaluator : public NiBSplineCompValueEvaluator<NiBSplinePoint3Evaluator> {
  NiDeclareType

      public : NiBSplineCompPoint3Evaluator() = default;

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
