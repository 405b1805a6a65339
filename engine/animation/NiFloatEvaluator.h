#pragma once
// An evaluator of one float key curve (NiFloatData): cubic float segments,
// posed with exactly one key.
#include "engine/animation/NiKeyedEvaluators.h"

class NiFloatEvaluator : public NiKeyedValueEvaluator<NiFloatData> {
  NiDeclareType

      public : NiFloatEvaluator() = default;
  explicit NiFloatEvaluator(NiFloatData* data) : NiKeyedValueEvaluator(data) {}

  void SetFloatData(NiFloatData* data) { SetData(data); }

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  const char* ValueClassName() const override { return "NiFloatEvaluator"; }
};

using NiFloatEvaluatorPtr = NiPointer<NiFloatEvaluator>;
