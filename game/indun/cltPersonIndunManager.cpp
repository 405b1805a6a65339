#include "game/indun/cltPersonIndunManager.h"

cltPersonIndunManager::cltPersonIndunManager() = default;

cltPersonIndunManager::~cltPersonIndunManager() = default;
