#pragma once
// The barter post structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltBaterPostManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 32;

  // `owner` is the client object that creates it; `name` may be null.
  cltBaterPostManager(void* owner, const char16_t* name);
  ~cltBaterPostManager() override;
};
