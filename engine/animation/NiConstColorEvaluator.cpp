#include "engine/animation/NiConstColorEvaluator.h"

NiImplementType(NiConstColorEvaluator, NiEvaluator);

NiObject* NiConstColorEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiConstColorEvaluator;
}
