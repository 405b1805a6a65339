#include "game/housing/cltHousingSolLevelUpNeedItemMgr.h"

cltHousingSolLevelUpNeedItemMgr::cltHousingSolLevelUpNeedItemMgr() = default;

cltHousingSolLevelUpNeedItemMgr::~cltHousingSolLevelUpNeedItemMgr() = default;
