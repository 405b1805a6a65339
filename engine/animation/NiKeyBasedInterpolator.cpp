#include "engine/animation/NiKeyBasedInterpolator.h"

#include "engine/animation/NiKeyOps.h"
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

bool NiKeyBasedInterpolator::KeysAreConstant(NiKeyContent content, NiKeyType type, const NiKey* keys,
                                             std::uint32_t count) {
  if (keys == nullptr || count == 0 || !NiKeyOps::IsKnown(content, type)) return false;
  const NiKeyOps::IsConstantFn isConstant = NiKeyOps::ms_apfnIsConstant[NiKeyOps::Index(content, type)];
  return isConstant != nullptr && isConstant(keys, count);
}

void NiKeyBasedInterpolator::WidenRange(const NiKey* keys, NiKeyType type, std::uint32_t count,
                                        std::uint8_t size, float& begin, float& end) {
  if (keys == nullptr || count == 0) return;
  if (type == INTERP_EULER) {
    const auto* euler = static_cast<const NiKeyRotEuler*>(keys);
    for (const NiEulerAxis& axis : euler->m_akAxis) {
      if (axis.m_uiNumKeys == 0 || axis.m_pkKeys == nullptr) continue;
      const float first = axis.m_pkKeys->m_fTime;
      const float last = NiKeyAt(axis.m_pkKeys, axis.m_uiNumKeys - 1, axis.m_ucKeySize)->m_fTime;
      if (first < begin) begin = first;
      if (last > end) end = last;
    }
    return;
  }
  const float first = keys->m_fTime;
  const float last = NiKeyAt(keys, count - 1, size)->m_fTime;
  if (first < begin) begin = first;
  if (last > end) end = last;
}
