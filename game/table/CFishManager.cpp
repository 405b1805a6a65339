#include "game/table/CFishManager.h"

CFishManager::CFishManager() = default;

CFishManager::~CFishManager() = default;
