#include "game/villages/cltWarpStationManager.h"

cltWarpStationManager::cltWarpStationManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltWarpStationManager::~cltWarpStationManager() = default;
