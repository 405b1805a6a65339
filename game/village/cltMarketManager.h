#pragma once
// The market structures of the villages.
#include "game/village/cltStructureManager.h"

class cltMarketManager : public cltStructureManager {
 public:
  cltMarketManager();
  ~cltMarketManager() override;
};
