#pragma once
// The client's options ("./Config/SoundConfig.dat", lines "key: values"):
// the effect-sound switch and volume, the resolution, the full-screen
// setting, the saved window position and the login-server row
// ("frontserver:"). Keys are compared without regard to case; unknown
// keys and values that do not read are ignored.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class cltClientConfig {
 public:
  static constexpr const char* kDefaultPath = "./Config/SoundConfig.dat";

  // Reads the options file; false when it cannot be opened (the defaults stay).
  bool Load(const std::string& path = kDefaultPath);
  // Reads options from the file's bytes.
  void Parse(const char* text, std::size_t size);

  // Falls back to 1024 by 768 when the adapter does not offer the chosen
  // resolution (or the resolution is not positive).
  void CheckResolution(const std::function<bool(std::int32_t, std::int32_t)>& offered);
  // Applies every option; counted.
  void ApplyAll() { ++m_uApplied; }
  std::uint32_t GetApplyCount() const { return m_uApplied; }

  std::uint8_t GetFirstByte() const { return m_uEffectSound; }
  std::int32_t GetEffectVolume() const { return m_iEffectVolume; }
  std::int32_t GetWidth() const { return m_iWidth; }
  std::int32_t GetHeight() const { return m_iHeight; }
  bool IsFullScreen() const { return m_bFullScreen; }
  // The login-server row, 0 for a negative value.
  std::int32_t GetFrontServer() const { return m_iFrontServer < 0 ? 0 : m_iFrontServer; }
  std::int32_t m_iLeft = 0;
  std::int32_t m_iTop = 0;
  // The chat-sound switch (chat kinds with a sound play it) and the
  // balloon-off switch (no speech balloons from balloon messages).
  bool m_bChatSound = true;
  bool m_bBalloonOff = false;
  // No congratulation announcements.
  bool m_bCongratulationOff = false;

 private:
  void SetOption(const std::string& key, const std::int32_t* values, int count);

  std::uint8_t m_uEffectSound = 1;
  std::int32_t m_iEffectVolume = 4;
  std::int32_t m_iWidth = 1024;
  std::int32_t m_iHeight = 768;
  bool m_bFullScreen = false;
  std::int32_t m_iFrontServer = 0;
  std::uint32_t m_uApplied = 0;
};
