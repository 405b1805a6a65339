#include "engine/animation/NiConstFloatEvaluator.h"

NiImplementType(NiConstFloatEvaluator, NiEvaluator);

NiObject* NiConstFloatEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiConstFloatEvaluator;
}
