#pragma once
// The guild structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltGuildManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 15;

  // `owner` is the client object that creates it; `name` may be null.
  cltGuildManager(void* owner, const char16_t* name);
  ~cltGuildManager() override;
};
