#include "game/villages/cltCityHallManager.h"

cltCityHallManager::cltCityHallManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltCityHallManager::~cltCityHallManager() = default;
