#pragma once
// An evaluator of one colour key curve (NiColorData): linear colour
// segments, posed with exactly one key.
#include "engine/animation/NiKeyedEvaluators.h"

class NiColorEvaluator : public NiKeyedValueEvaluator<NiColorData> {
  NiDeclareType

      public : NiColorEvaluator() = default;
  explicit NiColorEvaluator(NiColorData* data) : NiKeyedValueEvaluator(data) {}

  void SetColorData(NiColorData* data) { SetData(data); }

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  const char* ValueClassName() const override { return "NiColorEvaluator"; }
};

using NiColorEvaluatorPtr = NiPointer<NiColorEvaluator>;
