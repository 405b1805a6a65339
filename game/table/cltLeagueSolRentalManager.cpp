#include "game/table/cltLeagueSolRentalManager.h"

cltLeagueSolRentalManager::cltLeagueSolRentalManager() = default;

cltLeagueSolRentalManager::~cltLeagueSolRentalManager() = default;
