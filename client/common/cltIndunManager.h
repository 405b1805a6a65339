#pragma once
// The raid-group instance dungeons of the client: its base part owns the
// raid-group table, which the start-up fills after the managers exist.
#include <memory>

class cltRaidGroupIndunTable;

class cltIndunManager {
 public:
  cltIndunManager();
  ~cltIndunManager();
  cltIndunManager(const cltIndunManager&) = delete;
  cltIndunManager& operator=(const cltIndunManager&) = delete;

  cltRaidGroupIndunTable* GetTable() const { return m_table.get(); }

 private:
  std::unique_ptr<cltRaidGroupIndunTable> m_table;
};
