#pragma once
// The furniture (sofum) table of the villages. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltSofumManager {
 public:
  cltSofumManager();
  ~cltSofumManager();
  cltSofumManager(const cltSofumManager&) = delete;
  cltSofumManager& operator=(const cltSofumManager&) = delete;
};
