#include "engine/animation/NiFloatEvaluator.h"

NiImplementType(NiFloatEvaluator, NiKeyBasedEvaluator);

NiObject* NiFloatEvaluator::CreateObject(const char**, std::uint32_t) { return new NiFloatEvaluator; }

NiObject* NiFloatEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiFloatEvaluator;
  CopyKeyedMembers(copy, context);
  return copy;
}
