#pragma once
// The guild house structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltGuildHouseManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 31;

  // `owner` is the client object that creates it; `name` may be null.
  cltGuildHouseManager(void* owner, const char16_t* name);
  ~cltGuildHouseManager() override;
};
