#pragma once
// An evaluator of one constant rotation: posed channel, no keys.
#include "engine/animation/NiConstEvaluators.h"

class NiConstQuaternionEvaluator : public NiConstValueEvaluator<NiConstQuaternionEvaluator, NiQuaternion> {
  NiDeclareType

      public : NiConstQuaternionEvaluator() = default;
  explicit NiConstQuaternionEvaluator(const NiQuaternion& value) : NiConstValueEvaluator(value) {}

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
