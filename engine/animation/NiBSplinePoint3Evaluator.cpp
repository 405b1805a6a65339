#include "engine/animation/NiBSplinePoint3Evaluator.h"

NiImplementType(NiBSplinePoint3Evaluator, NiBSplineEvaluator);

NiObject* NiBSplinePoint3Evaluator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplinePoint3Evaluator;
}

NiObject* NiBSplinePoint3Evaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplinePoint3Evaluator;
  CopyValueMembers(copy, context);
  return copy;
}
