#pragma once
// A bool evaluator that never loses a short change: a key of the opposite
// value passed since the last fill is reported for one evaluation.
#include "engine/animation/NiBoolEvaluator.h"

class NiBoolTimelineEvaluator : public NiBoolEvaluator {
  NiDeclareType

      public : NiBoolTimelineEvaluator() = default;
  explicit NiBoolTimelineEvaluator(NiBoolData* data) : NiBoolEvaluator(data) {}

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  bool IsTimeline() const override { return true; }
};

using NiBoolTimelineEvaluatorPtr = NiPointer<NiBoolTimelineEvaluator>;
