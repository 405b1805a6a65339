#include "presentation/cltMusic.h"

bool cltMusic::PushEffectSound(std::int32_t effect, std::int32_t /*a*/, std::int32_t /*b*/) {
  if (effect == 0 || m_Count >= kMaxQueued) return false;
  for (std::size_t i = 0; i < m_Count; ++i) {
    if (m_Queue[i] == effect) return false;
  }
  m_Queue[m_Count++] = effect;
  return true;
}

std::int32_t cltMusic::PopEffectSound() {
  if (m_Count == 0) return 0;
  const std::int32_t first = m_Queue[0];
  for (std::size_t i = 1; i < m_Count; ++i) m_Queue[i - 1] = m_Queue[i];
  --m_Count;
  return first;
}

void cltMusic::PlayEffect(std::int32_t effect) {
  m_iLastPlayed = effect;
  ++m_uPlayed;
}

void cltMusic::SetVoiceVolume(float volume, bool /*apply*/) { m_fVoiceVolume = volume; }
