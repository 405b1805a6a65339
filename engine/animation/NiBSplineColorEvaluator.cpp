#include "engine/animation/NiBSplineColorEvaluator.h"

NiImplementType(NiBSplineColorEvaluator, NiBSplineEvaluator);

NiObject* NiBSplineColorEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineColorEvaluator;
}

NiObject* NiBSplineColorEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineColorEvaluator;
  CopyValueMembers(copy, context);
  return copy;
}
