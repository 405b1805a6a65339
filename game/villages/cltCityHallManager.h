#pragma once
// The city hall structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltCityHallManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 1;

  // `owner` is the client object that creates it; `name` may be null.
  cltCityHallManager(void* owner, const char16_t* name);
  ~cltCityHallManager() override;
};
