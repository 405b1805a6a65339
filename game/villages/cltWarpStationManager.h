#pragma once
// The warp station structures of the villages.
#include "game/village/cltStructureManager.h"

class cltWarpStationManager : public cltStructureManager {
 public:
  cltWarpStationManager();
  ~cltWarpStationManager() override;
};
