#include "game/villages/cltGuildHouseManager.h"

cltGuildHouseManager::cltGuildHouseManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltGuildHouseManager::~cltGuildHouseManager() = default;
