#pragma once
// The weapon-change table: 52 stone entries keyed by an item kind's trade
// group (the stone and the stones needed at each enchant level 0..10), 11
// rate entries and 300 pairs. Read from "Serverinfo/ALL/
// WeaponChangeNeedStoneInfo.ndt" and "Serverinfo/ALL/WeaponChangeRateInfo.ndt"
// when the item manager is made; the server's message later replaces the
// 52 stone entries at once.
#include <cstdint>
#include <string>

class NDataTable;

class cltWeaponChangeTable {
 public:
  static constexpr int kStoneEntries = 52;
  static constexpr int kValuesPerStone = 13;
  static constexpr int kLevels = 11;
  static constexpr int kRateEntries = 11;
  static constexpr int kPairs = 300;
  static constexpr const char16_t* kNeedStoneFile = u"Serverinfo/ALL/WeaponChangeNeedStoneInfo.ndt";
  static constexpr const char16_t* kRateFile = u"Serverinfo/ALL/WeaponChangeRateInfo.ndt";

  struct StoneEntry {
    std::int32_t key = 0;
    std::int32_t stone = 0;
    std::int32_t needCount[kLevels] = {};
  };
  struct RateEntry {
    std::int32_t key = 0;
    std::int32_t a[4] = {};
    std::int32_t b[4] = {};
  };
  struct Pair {
    std::int32_t first = 0;
    std::int32_t second = 0;
  };

  // Reads both files; a file that cannot be read leaves its part empty.
  void Load(const std::string& needStonePath, const std::string& ratePath);
  // The two readers on a table already opened: at most 52 stone rows; the
  // 11 rate rows, two rows passed over and then at most 300 pairs.
  void ReadStones(NDataTable& table);
  void ReadRates(NDataTable& table);

  // Replaces the 52 stone entries from 52 x 13 values in entry order.
  void ReplaceStones(const std::int32_t (&values)[kStoneEntries * kValuesPerStone]);
  // The stone of the first stone entry with the key; -1 when none.
  int GetStone(int key) const;
  // The need count at the level (0..10) of the first stone entry with the
  // key; -1 for another level or when no entry has the key.
  int GetNeedCount(int level, int key) const;

  const StoneEntry& GetStoneEntry(int index) const { return stones_[index]; }
  const RateEntry& GetRateEntry(int index) const { return rates_[index]; }
  const Pair& GetPair(int index) const { return pairs_[index]; }
  int GetPairCount() const { return pairCount_; }

 private:
  StoneEntry stones_[kStoneEntries];
  RateEntry rates_[kRateEntries];
  Pair pairs_[kPairs];
  int pairCount_ = 0;
};
