#include "engine/animation/NiBoolEvaluator.h"

NiImplementType(NiBoolEvaluator, NiKeyBasedEvaluator);

NiObject* NiBoolEvaluator::CreateObject(const char**, std::uint32_t) { return new NiBoolEvaluator; }

NiObject* NiBoolEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBoolEvaluator;
  CopyKeyedMembers(copy, context);
  return copy;
}

bool NiBoolEvaluator::KeyedChannelInfo(std::uint32_t& fillSize, NiEvaluatorSPData::SegmentKind& kind) const {
  fillSize = IsTimeline() ? sizeof(NiEvaluatorChannelFill::BoolTimelineFillData)
                          : sizeof(NiEvaluatorChannelFill::KeyFillData);
  kind = NiEvaluatorSPData::SPBCONSTANTBOOLSEGMENT;
  return true;
}

bool NiBoolEvaluator::InitKeyedChannel(NiEvaluatorSPData* record, std::uint16_t outputIndex) const {
  return NiEvaluatorChannelFill::InitBoolChannel(record, m_spData->GetAnim(), m_spData->GetNumKeys(),
                                                 m_spData->GetType(), m_spData->GetKeySize(), outputIndex,
                                                 IsTimeline());
}
