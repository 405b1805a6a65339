#pragma once
// The game-master command table of the client. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltGMManager {
 public:
  cltGMManager();
  ~cltGMManager();
  cltGMManager(const cltGMManager&) = delete;
  cltGMManager& operator=(const cltGMManager&) = delete;
};
