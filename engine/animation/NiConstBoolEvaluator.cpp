#include "engine/animation/NiConstBoolEvaluator.h"

NiImplementType(NiConstBoolEvaluator, NiEvaluator);

NiObject* NiConstBoolEvaluator::CreateObject(const char**, std::uint32_t) { return new NiConstBoolEvaluator; }
