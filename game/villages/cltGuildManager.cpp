#include "game/villages/cltGuildManager.h"

cltGuildManager::cltGuildManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltGuildManager::~cltGuildManager() = default;
