#include "game/map/cltBoardManager.h"

cltBoardManager::cltBoardManager() = default;

cltBoardManager::~cltBoardManager() = default;
