#include "engine/animation/NiKeyBasedEvaluator.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiKeyBasedEvaluator, NiEvaluator);

void NiKeyBasedEvaluator::GetActiveTimeRange(float& begin, float& end) const {
  begin = 3.4028235e38f;
  end = -3.4028235e38f;
  for (std::uint16_t c = 0; c < GetKeyChannelCount(); ++c) {
    const std::uint32_t count = GetKeyCount(c);
    if (count == 0 || GetKeyArray(c) == nullptr) continue;
    const float first = GetKey(0, c)->m_fTime;
    const float last = GetKey(count - 1, c)->m_fTime;
    if (first < begin) begin = first;
    if (last > end) end = last;
  }
  if (begin == 3.4028235e38f && end == -3.4028235e38f) begin = end = 0.0f;
}

void NiKeyBasedEvaluator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiEvaluator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiKeyBasedEvaluator"));
}
