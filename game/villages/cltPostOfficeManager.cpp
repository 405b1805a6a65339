#include "game/villages/cltPostOfficeManager.h"

cltPostOfficeManager::cltPostOfficeManager() = default;

cltPostOfficeManager::~cltPostOfficeManager() = default;
