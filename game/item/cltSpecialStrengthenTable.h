#pragma once
// The special-strengthening table: 52 entries keyed by an item kind's trade
// group, each with the stone used for the group and the number of stones
// needed at each enchant level 0..9. Empty until the server sends it; the
// server's message replaces all entries at once.
#include <cstdint>

class cltSpecialStrengthenTable {
 public:
  static constexpr int kEntries = 52;
  static constexpr int kValuesPerEntry = 22;
  static constexpr int kLevels = 10;

  struct Entry {
    std::int32_t key = 0;  // trade group; 0 names no group
    std::int32_t stone = 0;
    std::int32_t stored[10] = {};  // kept, not read
    std::int32_t needCount[kLevels] = {};
  };

  // Replaces every entry from 52 x 22 values in entry order.
  void Replace(const std::int32_t (&values)[kEntries * kValuesPerEntry]);
  // The stone of the first entry with the key; -1 when none.
  int GetStone(int key) const;
  // The need count at the level (0..9) of the first entry with the key; -1
  // for another level or when no entry has the key.
  int GetNeedCount(int level, int key) const;
  const Entry& GetEntry(int index) const { return entries_[index]; }

 private:
  Entry entries_[kEntries];
};
