#pragma once
// The training school structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltTrainingSchoolManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 28;

  // `owner` is the client object that creates it; `name` may be null.
  cltTrainingSchoolManager(void* owner, const char16_t* name);
  ~cltTrainingSchoolManager() override;
};
