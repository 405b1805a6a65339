#include "game/villages/cltGuildManager.h"

cltGuildManager::cltGuildManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltGuildManager::~cltGuildManager() = default;

cltGuildInfo* cltGuildManager::GetGuildInfo(int index) {
  const auto it = guilds_.find(index);
  return it != guilds_.end() ? &it->second : nullptr;
}

cltGuildInfo* cltGuildManager::AddGuildInfo(int index) {
  if (index < 0) return nullptr;
  return &guilds_[index];
}
