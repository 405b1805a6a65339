#pragma once
// The warehouse structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltWareHouseManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 29;

  // `owner` is the client object that creates it; `name` may be null.
  cltWareHouseManager(void* owner, const char16_t* name);
  ~cltWareHouseManager() override;
};
