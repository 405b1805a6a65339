#pragma once
// The party manager of the client. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltPartyMgr {
 public:
  cltPartyMgr();
  ~cltPartyMgr();
  cltPartyMgr(const cltPartyMgr&) = delete;
  cltPartyMgr& operator=(const cltPartyMgr&) = delete;
};
