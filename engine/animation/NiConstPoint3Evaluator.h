#pragma once
// An evaluator of one constant point: posed channel, no keys.
#include "engine/animation/NiConstEvaluators.h"

class NiConstPoint3Evaluator : public NiConstValueEvaluator<NiConstPoint3Evaluator, NiPoint3> {
  NiDeclareType

      public : NiConstPoint3Evaluator() = default;
  explicit NiConstPoint3Evaluator(const NiPoint3& value) : NiConstValueEvaluator(value) {}

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
