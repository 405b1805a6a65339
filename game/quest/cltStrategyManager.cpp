#include "game/quest/cltStrategyManager.h"

cltStrategyManager::cltStrategyManager() = default;

cltStrategyManager::~cltStrategyManager() = default;
