#include "game/villages/cltBankManager.h"

cltBankManager::cltBankManager(void* owner, const char16_t* name)
    : cltStructureManager(owner, kStructureKind, name) {}

cltBankManager::~cltBankManager() = default;
