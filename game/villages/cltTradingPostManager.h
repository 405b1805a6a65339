#pragma once
// The trading post structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltTradingPostManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 30;

  // `owner` is the client object that creates it; `name` may be null.
  cltTradingPostManager(void* owner, const char16_t* name);
  ~cltTradingPostManager() override;
};
