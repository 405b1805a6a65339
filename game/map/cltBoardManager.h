#pragma once
// The bulletin-board manager of the villages. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltBoardManager {
 public:
  cltBoardManager();
  ~cltBoardManager();
  cltBoardManager(const cltBoardManager&) = delete;
  cltBoardManager& operator=(const cltBoardManager&) = delete;
};
