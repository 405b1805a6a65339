#include "game/village/cltCityHallManager.h"

cltCityHallManager::cltCityHallManager() : cltStructureManager(1) {}

cltCityHallManager::~cltCityHallManager() = default;
