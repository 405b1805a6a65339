#pragma once
// The barter post structures of the villages.
#include "game/village/cltStructureManager.h"

class cltBaterPostManager : public cltStructureManager {
 public:
  cltBaterPostManager();
  ~cltBaterPostManager() override;
};
