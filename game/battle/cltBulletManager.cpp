#include "game/battle/cltBulletManager.h"

cltBulletManager::cltBulletManager() = default;

cltBulletManager::~cltBulletManager() = default;
