#include "engine/animation/NiKeyBasedInterpolator.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiKeyBasedInterpolator, NiInterpolator);

void NiKeyBasedInterpolator::GetActiveTimeRange(float& begin, float& end) const {
  begin = 3.4028235e38f;
  end = NiQuatTransform::INVALID;
  bool any = false;
  for (std::uint16_t c = 0; c < GetKeyChannelCount(); ++c) {
    const std::uint32_t count = GetKeyCount(c);
    if (count == 0 || GetKeyArray(c) == nullptr) continue;
    const float first = GetKey(0, c)->m_fTime;
    const float last = GetKey(count - 1, c)->m_fTime;
    if (first < begin) begin = first;
    if (last > end) end = last;
    any = true;
  }
  if (!any) begin = end = 0.0f;
}

void NiKeyBasedInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiKeyBasedInterpolator"));
}
