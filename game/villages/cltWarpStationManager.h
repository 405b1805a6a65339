#pragma once
// The warp station structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltWarpStationManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 26;

  // `owner` is the client object that creates it; `name` may be null.
  cltWarpStationManager(void* owner, const char16_t* name);
  ~cltWarpStationManager() override;
};
