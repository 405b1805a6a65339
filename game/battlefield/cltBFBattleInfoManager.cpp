#include "game/battlefield/cltBFBattleInfoManager.h"

cltBFBattleInfoManager::cltBFBattleInfoManager() = default;

cltBFBattleInfoManager::~cltBFBattleInfoManager() = default;
