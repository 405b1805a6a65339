#include "game/char/cltOrderManager.h"

cltOrderManager::cltOrderManager() = default;

cltOrderManager::~cltOrderManager() = default;
