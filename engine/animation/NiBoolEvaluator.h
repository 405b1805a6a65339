#pragma once
// An evaluator of one bool key curve (NiBoolData): constant bool segments
// holding 1.0 or 0.0, refilled whenever the time leaves the key segment;
// posed with exactly one key.
#include "engine/animation/NiKeyedEvaluators.h"

class NiBoolEvaluator : public NiKeyedValueEvaluator<NiBoolData> {
  NiDeclareType

      public : NiBoolEvaluator() = default;
  explicit NiBoolEvaluator(NiBoolData* data) : NiKeyedValueEvaluator(data) {}

  void SetBoolData(NiBoolData* data) { SetData(data); }

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  const char* ValueClassName() const override { return "NiBoolEvaluator"; }
  bool KeyedChannelInfo(std::uint32_t& fillSize, NiEvaluatorSPData::SegmentKind& kind) const override;
  bool InitKeyedChannel(NiEvaluatorSPData* record, std::uint16_t outputIndex) const override;
  // Whether the channel uses the timeline fill.
  virtual bool IsTimeline() const { return false; }
};

using NiBoolEvaluatorPtr = NiPointer<NiBoolEvaluator>;
