#include "engine/animation/NiConstPoint3Evaluator.h"

NiImplementType(NiConstPoint3Evaluator, NiEvaluator);

NiObject* NiConstPoint3Evaluator::CreateObject(const char**, std::uint32_t) {
  return new NiConstPoint3Evaluator;
}
