#pragma once
// The newbie manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltNewbieManager {
 public:
  cltNewbieManager();
  ~cltNewbieManager();
  cltNewbieManager(const cltNewbieManager&) = delete;
  cltNewbieManager& operator=(const cltNewbieManager&) = delete;
};
