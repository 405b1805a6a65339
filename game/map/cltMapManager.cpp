#include "game/map/cltMapManager.h"

cltMapManager::cltMapManager() = default;

cltMapManager::~cltMapManager() = default;
