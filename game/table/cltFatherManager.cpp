#include "game/table/cltFatherManager.h"

cltFatherManager::cltFatherManager() = default;

cltFatherManager::~cltFatherManager() = default;
