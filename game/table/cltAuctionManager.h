#pragma once
// The auction manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltAuctionManager {
 public:
  cltAuctionManager();
  ~cltAuctionManager();
  cltAuctionManager(const cltAuctionManager&) = delete;
  cltAuctionManager& operator=(const cltAuctionManager&) = delete;
};
