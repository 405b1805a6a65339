#pragma once
// The housing facility manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltHousingFacilityManager {
 public:
  cltHousingFacilityManager();
  ~cltHousingFacilityManager();
  cltHousingFacilityManager(const cltHousingFacilityManager&) = delete;
  cltHousingFacilityManager& operator=(const cltHousingFacilityManager&) = delete;
};
