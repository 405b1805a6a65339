#pragma once
// A field character slot that the character manager creates and owns (ids
// 6..449); the server's characters are bound into these slots and the
// object is reused after deletion.
#include "game/char/cltCharCommon.h"

class cltCharClient : public cltCharCommon {
 public:
  explicit cltCharClient(cltCharManager* manager) : manager_(manager) {}
  cltCharManager* GetManager() const { return manager_; }

 private:
  cltCharManager* manager_;
};
