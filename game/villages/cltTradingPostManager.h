#pragma once
// The trading post structures of the villages.
#include "game/village/cltStructureManager.h"

class cltTradingPostManager : public cltStructureManager {
 public:
  cltTradingPostManager();
  ~cltTradingPostManager() override;
};
