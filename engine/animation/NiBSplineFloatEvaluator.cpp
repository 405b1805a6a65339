#include "engine/animation/NiBSplineFloatEvaluator.h"

NiImplementType(NiBSplineFloatEvaluator, NiBSplineEvaluator);

NiObject* NiBSplineFloatEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineFloatEvaluator;
}

NiObject* NiBSplineFloatEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineFloatEvaluator;
  CopyValueMembers(copy, context);
  return copy;
}
