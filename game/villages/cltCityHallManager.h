#pragma once
// The city hall structures of the villages.
#include "game/village/cltStructureManager.h"

class cltCityHallManager : public cltStructureManager {
 public:
  cltCityHallManager();
  ~cltCityHallManager() override;
};
