#pragma once
// The item-repair manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltItemRepairManager {
 public:
  cltItemRepairManager();
  ~cltItemRepairManager();
  cltItemRepairManager(const cltItemRepairManager&) = delete;
  cltItemRepairManager& operator=(const cltItemRepairManager&) = delete;
};
