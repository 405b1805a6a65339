#include "game/villages/cltFightManager.h"

cltFightManager::cltFightManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltFightManager::~cltFightManager() = default;
