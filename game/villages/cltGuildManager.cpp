#include "game/village/cltGuildManager.h"

cltGuildManager::cltGuildManager() : cltStructureManager(15) {}

cltGuildManager::~cltGuildManager() = default;
