#include "game/quest/cltVillageNPCManager.h"

cltVillageNPCManager::cltVillageNPCManager() = default;

cltVillageNPCManager::~cltVillageNPCManager() = default;
