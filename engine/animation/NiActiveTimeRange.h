#pragma once
// The active time range of an object made of sub-objects (interpolators or
// evaluators): the union of the sub-objects' ranges, where a range of no
// length counts as none; 0 to 0 when none has one.
template <typename SubObjects>
void NiUnionOfActiveTimeRanges(const SubObjects& subs, float& begin, float& end) {
  constexpr float kNone = 3.4028235e38f;
  begin = kNone;
  end = -kNone;
  for (const auto& sub : subs) {
    if (sub == nullptr) continue;
    float subBegin = 0.0f, subEnd = 0.0f;
    sub->GetActiveTimeRange(subBegin, subEnd);
    if (subBegin == subEnd) continue;
    if (subBegin < begin) begin = subBegin;
    if (subEnd > end) end = subEnd;
  }
  if (begin == kNone && end == -kNone) begin = end = 0.0f;
}
