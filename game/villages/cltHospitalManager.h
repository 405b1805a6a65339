#pragma once
// The hospital structures of the villages.
#include "game/village/cltStructureManager.h"

class cltHospitalManager : public cltStructureManager {
 public:
  cltHospitalManager();
  ~cltHospitalManager() override;
};
