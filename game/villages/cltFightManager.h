#pragma once
// The fight structures of the villages.
#include "game/village/cltStructureManager.h"

class cltFightManager : public cltStructureManager {
 public:
  cltFightManager();
  ~cltFightManager() override;
};
