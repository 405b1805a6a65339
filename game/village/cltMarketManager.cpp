#include "game/village/cltMarketManager.h"

cltMarketManager::cltMarketManager() : cltStructureManager(4) {}

cltMarketManager::~cltMarketManager() = default;
