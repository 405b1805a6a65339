#pragma once
// The battlefield battle-information manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltBFBattleInfoManager {
 public:
  cltBFBattleInfoManager();
  ~cltBFBattleInfoManager();
  cltBFBattleInfoManager(const cltBFBattleInfoManager&) = delete;
  cltBFBattleInfoManager& operator=(const cltBFBattleInfoManager&) = delete;
};
