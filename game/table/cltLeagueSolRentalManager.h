#pragma once
// The league mercenary-rental manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltLeagueSolRentalManager {
 public:
  cltLeagueSolRentalManager();
  ~cltLeagueSolRentalManager();
  cltLeagueSolRentalManager(const cltLeagueSolRentalManager&) = delete;
  cltLeagueSolRentalManager& operator=(const cltLeagueSolRentalManager&) = delete;
};
