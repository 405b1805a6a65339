#pragma once
// An evaluator of one position key curve (NiPosData): cubic point3
// segments, posed with exactly one key.
#include "engine/animation/NiKeyedEvaluators.h"

class NiPoint3Evaluator : public NiKeyedValueEvaluator<NiPosData> {
  NiDeclareType

      public : NiPoint3Evaluator() = default;
  explicit NiPoint3Evaluator(NiPosData* data) : NiKeyedValueEvaluator(data) {}

  void SetPoint3Data(NiPosData* data) { SetData(data); }

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  const char* ValueClassName() const override { return "NiPoint3Evaluator"; }
};

using NiPoint3EvaluatorPtr = NiPointer<NiPoint3Evaluator>;
