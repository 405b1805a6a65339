#pragma once
// The map manager of the client. Its current map is 0 while no map is
// entered. Each map index 0..1999 has a sound-group number (0 until set).
#include <array>
#include <cstdint>

class cltMapManager {
 public:
  cltMapManager();
  ~cltMapManager();
  cltMapManager(const cltMapManager&) = delete;
  cltMapManager& operator=(const cltMapManager&) = delete;

  std::int32_t GetCurrentMap() const { return m_iCurrentMap; }
  void SetCurrentMap(std::int32_t map) { m_iCurrentMap = map; }

  static constexpr std::int32_t kMapCount = 2000;
  // The sound-group number of a map; -1 for an index outside 0..1999.
  std::int32_t GetSoundGroup(std::int32_t mapIndex) const;
  // Ignored for an index outside 0..1999.
  void SetSoundGroup(std::int32_t mapIndex, std::int32_t group);

 private:
  std::int32_t m_iCurrentMap = 0;
  std::array<std::int32_t, kMapCount> m_SoundGroups{};
};
