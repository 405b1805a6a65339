#include "engine/animation/NiPoint3Evaluator.h"

NiImplementType(NiPoint3Evaluator, NiKeyBasedEvaluator);

NiObject* NiPoint3Evaluator::CreateObject(const char**, std::uint32_t) { return new NiPoint3Evaluator; }

NiObject* NiPoint3Evaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiPoint3Evaluator;
  CopyKeyedMembers(copy, context);
  return copy;
}
