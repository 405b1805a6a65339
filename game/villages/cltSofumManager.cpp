#include "game/village/cltSofumManager.h"

cltSofumManager::cltSofumManager() = default;

cltSofumManager::~cltSofumManager() = default;
