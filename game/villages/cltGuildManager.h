#pragma once
// The guild structures of the villages.
#include "game/village/cltStructureManager.h"

class cltGuildManager : public cltStructureManager {
 public:
  cltGuildManager();
  ~cltGuildManager() override;
};
