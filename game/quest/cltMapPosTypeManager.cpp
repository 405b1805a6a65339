#include "game/quest/cltMapPosTypeManager.h"

cltMapPosTypeManager::cltMapPosTypeManager() = default;

cltMapPosTypeManager::~cltMapPosTypeManager() = default;
