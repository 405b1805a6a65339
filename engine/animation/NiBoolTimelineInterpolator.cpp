#include "engine/animation/NiBoolTimelineInterpolator.h"

#include "engine/animation/NiKeySearch.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBoolTimelineInterpolator, NiBoolInterpolator);

NiObject* NiBoolTimelineInterpolator::CreateObject(const char**, std::uint32_t) {
  return new NiBoolTimelineInterpolator;
}

bool NiBoolTimelineInterpolator::PassedOpposite(const NiKey* keys, std::uint32_t count, std::uint8_t size,
                                                std::uint32_t previous, std::uint32_t resume,
                                                std::uint8_t raw) {
  const auto differs = [&](std::uint32_t i) {
    return (static_cast<const NiKeyBool*>(NiKeyAt(keys, i, size))->m_ucValue != 0) != (raw != 0);
  };
  if (resume >= previous) {
    for (std::uint32_t i = previous + 1; i < resume && i < count; ++i)
      if (differs(i)) return true;
    return false;
  }
  for (std::uint32_t i = previous + 1; i < count; ++i)
    if (differs(i)) return true;
  for (std::uint32_t i = 0; i < resume && i < count; ++i)
    if (differs(i)) return true;
  return false;
}

void NiBoolTimelineInterpolator::EvaluateKeys(float time) {
  m_uiPreviousIdx = m_uiLastIdx;
  std::uint8_t raw = 0;
  NiKeySearch::InterpolateCached(time, m_spBoolData->GetAnim(), m_spBoolData->GetType(),
                                 m_spBoolData->GetNumKeys(), m_uiLastIdx, m_spBoolData->GetKeySize(), raw);
  raw = raw != 0 ? 1 : 0;
  std::uint8_t value = raw;
  if (raw == m_bPreviousValue &&
      PassedOpposite(m_spBoolData->GetAnim(), m_spBoolData->GetNumKeys(), m_spBoolData->GetKeySize(),
                     m_uiPreviousIdx, m_uiLastIdx, raw))
    value = raw != 0 ? 0 : 1;
  m_bBoolValue = value;
  m_bPreviousValue = raw;
}

NiObject* NiBoolTimelineInterpolator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBoolTimelineInterpolator;
  CopyMembers(copy, context);
  return copy;
}

void NiBoolTimelineInterpolator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiBoolInterpolator::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBoolTimelineInterpolator"));
}
