#pragma once
// The bank structures of the villages.
#include "game/village/cltStructureManager.h"

class cltBankManager : public cltStructureManager {
 public:
  cltBankManager();
  ~cltBankManager() override;
};
