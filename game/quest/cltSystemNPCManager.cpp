#include "game/quest/cltSystemNPCManager.h"

cltSystemNPCManager::cltSystemNPCManager() = default;

cltSystemNPCManager::~cltSystemNPCManager() = default;
