#pragma once
// The post offices of the villages. The client creates it once at
// start-up, in its fixed order, and destroys it with the client.
class cltPostOfficeManager {
 public:
  cltPostOfficeManager();
  ~cltPostOfficeManager();
  cltPostOfficeManager(const cltPostOfficeManager&) = delete;
  cltPostOfficeManager& operator=(const cltPostOfficeManager&) = delete;
};
