#pragma once
// The training school structures of the villages.
#include "game/village/cltStructureManager.h"

class cltTrainingSchoolManager : public cltStructureManager {
 public:
  cltTrainingSchoolManager();
  ~cltTrainingSchoolManager() override;
};
