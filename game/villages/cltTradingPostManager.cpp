#include "game/villages/cltTradingPostManager.h"

cltTradingPostManager::cltTradingPostManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltTradingPostManager::~cltTradingPostManager() = default;
