#include "engine/animation/NiBSplineCompFloatEvaluator.h"

NiImplementType(NiBSplineCompFloatEvaluator, NiBSplineFloatEvaluator);

NiObject* NiBSplineCompFloatEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineCompFloatEvaluator;
}

NiObject* NiBSplineCompFloatEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineCompFloatEvaluator;
  CopyCompactMembers(copy, context);
  return copy;
}
