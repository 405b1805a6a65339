#pragma once
// The system limit table. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltLimitManager {
 public:
  cltLimitManager();
  ~cltLimitManager();
  cltLimitManager(const cltLimitManager&) = delete;
  cltLimitManager& operator=(const cltLimitManager&) = delete;
};
