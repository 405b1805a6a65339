#include "game/village/cltTradingPostManager.h"

cltTradingPostManager::cltTradingPostManager() : cltStructureManager(30) {}

cltTradingPostManager::~cltTradingPostManager() = default;
