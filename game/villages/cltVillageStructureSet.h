#pragma once
// The set of village structure kinds. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltVillageStructureSet {
 public:
  cltVillageStructureSet();
  ~cltVillageStructureSet();
  cltVillageStructureSet(const cltVillageStructureSet&) = delete;
  cltVillageStructureSet& operator=(const cltVillageStructureSet&) = delete;
};
