#pragma once
// The NPC trade lists. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltNPCItemInfo {
 public:
  cltNPCItemInfo();
  ~cltNPCItemInfo();
  cltNPCItemInfo(const cltNPCItemInfo&) = delete;
  cltNPCItemInfo& operator=(const cltNPCItemInfo&) = delete;
};
