#include "game/villages/cltSofumManager.h"

cltSofumManager::cltSofumManager() = default;

cltSofumManager::~cltSofumManager() = default;
