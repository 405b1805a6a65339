#include "engine/animation/NiBSplineCompColorEvaluator.h"

NiImplementType(NiBSplineCompColorEvaluator, NiBSplineColorEvaluator);

NiObject* NiBSplineCompColorEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineCompColorEvaluator;
}

NiObject* NiBSplineCompColorEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineCompColorEvaluator;
  CopyCompactMembers(copy, context);
  return copy;
}
