#include "engine/animation/NiConstQuaternionEvaluator.h"

NiImplementType(NiConstQuaternionEvaluator, NiEvaluator);

NiObject* NiConstQuaternionEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiConstQuaternionEvaluator;
}
