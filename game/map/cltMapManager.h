#pragma once
// The map manager of the client. Its current map is 0 while no map is
// entered.
#include <cstdint>

class cltMapManager {
 public:
  cltMapManager();
  ~cltMapManager();
  cltMapManager(const cltMapManager&) = delete;
  cltMapManager& operator=(const cltMapManager&) = delete;

  std::int32_t GetCurrentMap() const { return m_iCurrentMap; }
  void SetCurrentMap(std::int32_t map) { m_iCurrentMap = map; }

 private:
  std::int32_t m_iCurrentMap = 0;
};
