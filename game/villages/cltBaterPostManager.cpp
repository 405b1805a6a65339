#include "game/villages/cltBaterPostManager.h"

cltBaterPostManager::cltBaterPostManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltBaterPostManager::~cltBaterPostManager() = default;
