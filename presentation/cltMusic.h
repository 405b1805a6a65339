#pragma once
// Sound effects, voices and music of the client. Effects wait in a short
// queue (at most five, each number once) and are played one per frame; the
// voice channel keeps its volume, the name it plays and that name's flag
// byte. Two tables of sound groups (voice groups and ambient groups) give
// the names a random voice is taken from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class cltMusic {
 public:
  static constexpr std::size_t kMaxQueued = 5;

  // Queues an effect; false (nothing queued) for 0, an effect already
  // queued, or a full queue.
  bool PushEffectSound(std::int32_t effect, std::int32_t a, std::int32_t b);
  // Takes the first queued effect; 0 when none waits.
  std::int32_t PopEffectSound();
  std::size_t QueuedCount() const { return m_Count; }

  // Plays one effect's file ("<effect>.ogg"); remembers it as the last one.
  void PlayEffect(std::int32_t effect);
  std::int32_t GetLastPlayed() const { return m_iLastPlayed; }
  std::uint32_t GetPlayedCount() const { return m_uPlayed; }

  void SetVoiceVolume(float volume, bool apply);
  float GetVoiceVolume() const { return m_fVoiceVolume; }
  bool IsVoicePlaying() const { return !m_Voice.empty(); }
  const std::string& GetVoiceName() const { return m_Voice; }
  std::uint8_t GetVoiceFlag() const { return m_uVoiceFlag; }
  // Plays a sound name (8-bit, cut to 127 characters) on the voice channel
  // with a flag byte.
  void PlayVoice(const std::string& name, std::uint8_t flag);
  void StopVoice() {
    m_Voice.clear();
    m_uVoiceFlag = 0;
  }

  // A sound group: its names (8-bit, at most 127 characters each) and its
  // flag byte.
  static constexpr std::size_t kMaxSoundName = 127;
  struct SoundGroup {
    std::vector<std::string> names;
    std::uint8_t flag = 0;
  };
  // The voice groups and the ambient groups; a group number without an
  // entry has no names.
  void SetVoiceGroup(std::int32_t group, SoundGroup entry);
  const SoundGroup* GetVoiceGroup(std::int32_t group) const;
  void SetAmbientGroup(std::int32_t group, SoundGroup entry);
  const SoundGroup* GetAmbientGroup(std::int32_t group) const;

 private:
  std::array<std::int32_t, kMaxQueued> m_Queue{};
  std::size_t m_Count = 0;
  std::int32_t m_iLastPlayed = 0;
  std::uint32_t m_uPlayed = 0;
  float m_fVoiceVolume = 1.0f;
  std::string m_Voice;
  std::uint8_t m_uVoiceFlag = 0;
  std::map<std::int32_t, SoundGroup> m_VoiceGroups;
  std::map<std::int32_t, SoundGroup> m_AmbientGroups;
};
