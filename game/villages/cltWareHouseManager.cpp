#include "game/village/cltWareHouseManager.h"

cltWareHouseManager::cltWareHouseManager() : cltStructureManager(29) {}

cltWareHouseManager::~cltWareHouseManager() = default;
