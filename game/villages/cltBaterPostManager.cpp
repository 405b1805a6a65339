#include "game/village/cltBaterPostManager.h"

cltBaterPostManager::cltBaterPostManager() : cltStructureManager(32) {}

cltBaterPostManager::~cltBaterPostManager() = default;
