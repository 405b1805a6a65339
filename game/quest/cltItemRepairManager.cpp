#include "game/quest/cltItemRepairManager.h"

cltItemRepairManager::cltItemRepairManager() = default;

cltItemRepairManager::~cltItemRepairManager() = default;
