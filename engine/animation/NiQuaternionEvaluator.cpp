#include "engine/animation/NiQuaternionEvaluator.h"

NiImplementType(NiQuaternionEvaluator, NiKeyBasedEvaluator);

NiObject* NiQuaternionEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiQuaternionEvaluator;
}

NiObject* NiQuaternionEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiQuaternionEvaluator;
  CopyKeyedMembers(copy, context);
  return copy;
}
