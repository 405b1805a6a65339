#include "game/village/cltWarpStationManager.h"

cltWarpStationManager::cltWarpStationManager() : cltStructureManager(26) {}

cltWarpStationManager::~cltWarpStationManager() = default;
