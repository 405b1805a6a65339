#include "game/map/cltNewbieManager.h"

cltNewbieManager::cltNewbieManager() = default;

cltNewbieManager::~cltNewbieManager() = default;
