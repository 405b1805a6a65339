#pragma once
// The warehouse structures of the villages.
#include "game/village/cltStructureManager.h"

class cltWareHouseManager : public cltStructureManager {
 public:
  cltWareHouseManager();
  ~cltWareHouseManager() override;
};
