#pragma once
// The housing mercenary level-up item table. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltHousingSolLevelUpNeedItemMgr {
 public:
  cltHousingSolLevelUpNeedItemMgr();
  ~cltHousingSolLevelUpNeedItemMgr();
  cltHousingSolLevelUpNeedItemMgr(const cltHousingSolLevelUpNeedItemMgr&) = delete;
  cltHousingSolLevelUpNeedItemMgr& operator=(const cltHousingSolLevelUpNeedItemMgr&) = delete;
};
