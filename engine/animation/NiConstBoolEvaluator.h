#pragma once
// An evaluator of one constant bool (held as a float): posed channel, no keys.
#include "engine/animation/NiConstEvaluators.h"

class NiConstBoolEvaluator : public NiConstValueEvaluator<NiConstBoolEvaluator, NiConstBoolValue> {
  NiDeclareType

      public : NiConstBoolEvaluator() = default;
  explicit NiConstBoolEvaluator(float value) : NiConstValueEvaluator(NiConstBoolValue{value}) {}

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
