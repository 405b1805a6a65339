#pragma once
// An evaluator of one constant float: posed channel, no keys.
#include "engine/animation/NiConstEvaluators.h"

class NiConstFloatEvaluator : public NiConstValueEvaluator<NiConstFloatEvaluator, float> {
  NiDeclareType

      public : NiConstFloatEvaluator() = default;
  explicit NiConstFloatEvaluator(float value) : NiConstValueEvaluator(value) {}

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
