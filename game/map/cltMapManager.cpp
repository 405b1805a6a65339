#include "game/map/cltMapManager.h"

cltMapManager::cltMapManager() = default;

cltMapManager::~cltMapManager() = default;

std::int32_t cltMapManager::GetSoundGroup(std::int32_t mapIndex) const {
  if (mapIndex < 0 || mapIndex >= kMapCount) return -1;
  return m_SoundGroups[static_cast<std::size_t>(mapIndex)];
}

void cltMapManager::SetSoundGroup(std::int32_t mapIndex, std::int32_t group) {
  if (mapIndex < 0 || mapIndex >= kMapCount) return;
  m_SoundGroups[static_cast<std::size_t>(mapIndex)] = group;
}
