#include "engine/animation/NiBSplineCompPoint3Evaluator.h"

NiImplementType(NiBSplineCompPoint3Evaluator, NiBSplinePoint3Evaluator);

NiObject* NiBSplineCompPoint3Evaluator::CreateObject(const char**, std::uint32_t) {
  return new NiBSplineCompPoint3Evaluator;
}

NiObject* NiBSplineCompPoint3Evaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBSplineCompPoint3Evaluator;
  CopyCompactMembers(copy, context);
  return copy;
}
