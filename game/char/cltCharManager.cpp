#include "game/char/cltCharManager.h"

cltCharManager::cltCharManager() = default;

cltCharManager::~cltCharManager() = default;
