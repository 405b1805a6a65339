#pragma once
// The bank structures of the villages.
#include "game/villages/cltStructureManager.h"

class cltBankManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 2;

  // `owner` is the client object that creates it; `name` may be null.
  cltBankManager(void* owner, const char16_t* name);
  ~cltBankManager() override;
};
