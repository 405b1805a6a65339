#include "game/quest/cltLimitManager.h"

cltLimitManager::cltLimitManager() = default;

cltLimitManager::~cltLimitManager() = default;
