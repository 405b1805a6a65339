#pragma once
// The housing furniture manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltHousingSofumManager {
 public:
  cltHousingSofumManager();
  ~cltHousingSofumManager();
  cltHousingSofumManager(const cltHousingSofumManager&) = delete;
  cltHousingSofumManager& operator=(const cltHousingSofumManager&) = delete;
};
