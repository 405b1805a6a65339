#pragma once
// The character order table. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltOrderManager {
 public:
  cltOrderManager();
  ~cltOrderManager();
  cltOrderManager(const cltOrderManager&) = delete;
  cltOrderManager& operator=(const cltOrderManager&) = delete;
};
