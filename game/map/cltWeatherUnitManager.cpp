#include "game/map/cltWeatherUnitManager.h"

cltWeatherUnitManager::cltWeatherUnitManager() = default;

cltWeatherUnitManager::~cltWeatherUnitManager() = default;
