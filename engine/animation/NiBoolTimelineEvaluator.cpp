#include "engine/animation/NiBoolTimelineEvaluator.h"

NiImplementType(NiBoolTimelineEvaluator, NiBoolEvaluator);

NiObject* NiBoolTimelineEvaluator::CreateObject(const char**, std::uint32_t) {
  return new NiBoolTimelineEvaluator;
}

NiObject* NiBoolTimelineEvaluator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBoolTimelineEvaluator;
  CopyKeyedMembers(copy, context);
  return copy;
}

void NiBoolTimelineEvaluator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBoolEvaluator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBoolTimelineEvaluator"));
}
