#include "game/housing/cltHousingSofumManager.h"

cltHousingSofumManager::cltHousingSofumManager() = default;

cltHousingSofumManager::~cltHousingSofumManager() = default;
