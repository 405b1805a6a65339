#include "game/battle/cltSmokeManager.h"

cltSmokeManager::cltSmokeManager() = default;

cltSmokeManager::~cltSmokeManager() = default;
