#include "engine/animation/NiColorEvaluator.h"

NiImplementType(NiColorEvaluator, NiKeyBasedEvaluator);

NiObject* NiColorEvaluator::CreateObject(const char**, std::uint32_t) { return new NiColorEvaluator; }

NiObject* NiColorEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiColorEvaluator;
  CopyKeyedMembers(copy, context);
  return copy;
}
