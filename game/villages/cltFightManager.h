#pragma once
// The fight structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltFightManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 8;

  // `owner` is the client object that creates it; `name` may be null.
  cltFightManager(void* owner, const char16_t* name);
  ~cltFightManager() override;
};
