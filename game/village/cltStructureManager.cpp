#include "game/village/cltStructureManager.h"

cltStructureManager::~cltStructureManager() = default;
