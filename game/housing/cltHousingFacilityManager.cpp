#include "game/housing/cltHousingFacilityManager.h"

cltHousingFacilityManager::cltHousingFacilityManager() = default;

cltHousingFacilityManager::~cltHousingFacilityManager() = default;
