#include "game/village/cltGuildHouseManager.h"

cltGuildHouseManager::cltGuildHouseManager() : cltStructureManager(31) {}

cltGuildHouseManager::~cltGuildHouseManager() = default;
