#pragma once
// The troop (strategy) manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltStrategyManager {
 public:
  cltStrategyManager();
  ~cltStrategyManager();
  cltStrategyManager(const cltStrategyManager&) = delete;
  cltStrategyManager& operator=(const cltStrategyManager&) = delete;
};
