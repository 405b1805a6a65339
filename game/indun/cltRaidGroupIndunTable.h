#pragma once
// The table of the raid-group instance dungeons.
class cltRaidGroupIndunTable {
 public:
  cltRaidGroupIndunTable();
  ~cltRaidGroupIndunTable();
  cltRaidGroupIndunTable(const cltRaidGroupIndunTable&) = delete;
  cltRaidGroupIndunTable& operator=(const cltRaidGroupIndunTable&) = delete;
};
