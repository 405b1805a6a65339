#include "presentation/cltMusic.h"

#include <utility>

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

void cltMusic::PlayVoice(const std::string& name, std::uint8_t flag) {
  m_Voice = name.substr(0, kMaxSoundName);
  m_uVoiceFlag = flag;
}

namespace {

cltMusic::SoundGroup CutNames(cltMusic::SoundGroup entry) {
  for (std::string& name : entry.names) {
    if (name.size() > cltMusic::kMaxSoundName) name.resize(cltMusic::kMaxSoundName);
  }
  return entry;
}

}  // namespace

void cltMusic::SetVoiceGroup(std::int32_t group, SoundGroup entry) {
  m_VoiceGroups[group] = CutNames(std::move(entry));
}

const cltMusic::SoundGroup* cltMusic::GetVoiceGroup(std::int32_t group) const {
  const auto it = m_VoiceGroups.find(group);
  return it != m_VoiceGroups.end() ? &it->second : nullptr;
}

void cltMusic::SetAmbientGroup(std::int32_t group, SoundGroup entry) {
  m_AmbientGroups[group] = CutNames(std::move(entry));
}

const cltMusic::SoundGroup* cltMusic::GetAmbientGroup(std::int32_t group) const {
  const auto it = m_AmbientGroups.find(group);
  return it != m_AmbientGroups.end() ? &it->second : nullptr;
}
