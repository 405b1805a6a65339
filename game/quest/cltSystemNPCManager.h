#pragma once
// The system-NPC manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltSystemNPCManager {
 public:
  cltSystemNPCManager();
  ~cltSystemNPCManager();
  cltSystemNPCManager(const cltSystemNPCManager&) = delete;
  cltSystemNPCManager& operator=(const cltSystemNPCManager&) = delete;
};
