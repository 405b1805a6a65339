#pragma once
// The smoke manager of battles. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltSmokeManager {
 public:
  cltSmokeManager();
  ~cltSmokeManager();
  cltSmokeManager(const cltSmokeManager&) = delete;
  cltSmokeManager& operator=(const cltSmokeManager&) = delete;
};
