#pragma once
// The village-NPC manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltVillageNPCManager {
 public:
  cltVillageNPCManager();
  ~cltVillageNPCManager();
  cltVillageNPCManager(const cltVillageNPCManager&) = delete;
  cltVillageNPCManager& operator=(const cltVillageNPCManager&) = delete;
};
