#pragma once
// An evaluator of one rotation key curve (NiRotData): slerp segments, squad
// segments for Bezier and TCB keys, and the Euler fill for Euler keys; posed
// with exactly one key that is not an Euler key.
#include "engine/animation/NiKeyedEvaluators.h"

class NiQuaternionEvaluator : public NiKeyedValueEvaluator<NiRotData> {
  NiDeclareType

      public : NiQuaternionEvaluator() = default;
  explicit NiQuaternionEvaluator(NiRotData* data) : NiKeyedValueEvaluator(data) {}

  void SetQuaternionData(NiRotData* data) { SetData(data); }

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  const char* ValueClassName() const override { return "NiQuaternionEvaluator"; }
};

using NiQuaternionEvaluatorPtr = NiPointer<NiQuaternionEvaluator>;
