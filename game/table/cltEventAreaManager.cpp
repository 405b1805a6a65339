#include "game/table/cltEventAreaManager.h"

cltEventAreaManager::cltEventAreaManager() = default;

cltEventAreaManager::~cltEventAreaManager() = default;
