#pragma once
// The post office structures of the villages.
#include "game/village/cltStructureManager.h"

class cltPostOfficeManager : public cltStructureManager {
 public:
  cltPostOfficeManager();
  ~cltPostOfficeManager() override;
};
