#include "game/table/cltAuctionManager.h"

cltAuctionManager::cltAuctionManager() = default;

cltAuctionManager::~cltAuctionManager() = default;
