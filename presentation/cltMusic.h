#pragma once
// Sound effects, voices and music of the client. Effects wait in a short
// queue (at most five, each number once) and are played one per frame; the
// voice channel keeps its volume and the name it plays.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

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
  void PlayVoice(const std::string& name) { m_Voice = name; }
  void StopVoice() { m_Voice.clear(); }

 private:
  std::array<std::int32_t, kMaxQueued> m_Queue{};
  std::size_t m_Count = 0;
  std::int32_t m_iLastPlayed = 0;
  std::uint32_t m_uPlayed = 0;
  float m_fVoiceVolume = 1.0f;
  std::string m_Voice;
};
