#pragma once
// The compact form of NiBSplineColorEvaluator: 16-bit control points with an offset and a
// half range.
#include "engine/animation/NiBSplineColorEvaluator.h"

class NiBSplineCompColorEvaluator : public NiBSplineCompValueEvaluator<NiBSplineColorEvaluator> {
  NiDeclareType

      public : NiBSplineCompColorEvaluator() = default;

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
