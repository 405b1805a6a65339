#include "game/village/cltFightManager.h"

cltFightManager::cltFightManager() : cltStructureManager(8) {}

cltFightManager::~cltFightManager() = default;
