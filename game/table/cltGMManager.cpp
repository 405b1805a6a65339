#include "game/table/cltGMManager.h"

cltGMManager::cltGMManager() = default;

cltGMManager::~cltGMManager() = default;
