#pragma once
// The hospital structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltHospitalManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 22;

  // `owner` is the client object that creates it; `name` may be null.
  cltHospitalManager(void* owner, const char16_t* name);
  ~cltHospitalManager() override;
};
