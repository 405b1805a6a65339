#include "game/village/cltBankManager.h"

cltBankManager::cltBankManager() : cltStructureManager(2) {}

cltBankManager::~cltBankManager() = default;
