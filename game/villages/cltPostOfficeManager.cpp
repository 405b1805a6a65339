#include "game/village/cltPostOfficeManager.h"

cltPostOfficeManager::cltPostOfficeManager() : cltStructureManager(0) {}

cltPostOfficeManager::~cltPostOfficeManager() = default;
