#pragma once
// The weather-unit manager of the maps. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltWeatherUnitManager {
 public:
  cltWeatherUnitManager();
  ~cltWeatherUnitManager();
  cltWeatherUnitManager(const cltWeatherUnitManager&) = delete;
  cltWeatherUnitManager& operator=(const cltWeatherUnitManager&) = delete;
};
