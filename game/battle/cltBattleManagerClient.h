#pragma once
// The battle manager of the client. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltBattleManagerClient {
 public:
  cltBattleManagerClient();
  ~cltBattleManagerClient();
  cltBattleManagerClient(const cltBattleManagerClient&) = delete;
  cltBattleManagerClient& operator=(const cltBattleManagerClient&) = delete;
};
