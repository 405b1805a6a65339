#include "game/villages/cltWareHouseManager.h"

cltWareHouseManager::cltWareHouseManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltWareHouseManager::~cltWareHouseManager() = default;
