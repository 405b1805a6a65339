#pragma once
// The character manager: the characters of the map. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltCharManager {
 public:
  cltCharManager();
  ~cltCharManager();
  cltCharManager(const cltCharManager&) = delete;
  cltCharManager& operator=(const cltCharManager&) = delete;
};
