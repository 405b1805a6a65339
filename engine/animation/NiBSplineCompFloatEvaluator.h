#pragma once
// The compact form of NiBSplineFloatEvaluator: 16-bit control points with an offset and a
// half range.
#include "engine/animation/NiBSplineFloatEvaluator.h"

class NiBSplineCompFloatEvaluator : public NiBSplineCompValueEvaluator<NiBSplineFloatEvaluator> {
  NiDeclareType

      public : NiBSplineCompFloatEvaluator() = default;

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
