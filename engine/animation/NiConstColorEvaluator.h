#pragma once
// An evaluator of one constant colour: posed channel, no keys.
#include "engine/animation/NiConstEvaluators.h"

class NiConstColorEvaluator : public NiConstValueEvaluator<NiConstColorEvaluator, NiColorA> {
  NiDeclareType

      public : NiConstColorEvaluator() = default;
  explicit NiConstColorEvaluator(const NiColorA& value) : NiConstValueEvaluator(value) {}

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
