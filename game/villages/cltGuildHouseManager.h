#pragma once
// The guild house structures of the villages.
#include "game/village/cltStructureManager.h"

class cltGuildHouseManager : public cltStructureManager {
 public:
  cltGuildHouseManager();
  ~cltGuildHouseManager() override;
};
