#pragma once
// The fishing table. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class CFishManager {
 public:
  CFishManager();
  ~CFishManager();
  CFishManager(const CFishManager&) = delete;
  CFishManager& operator=(const CFishManager&) = delete;
};
