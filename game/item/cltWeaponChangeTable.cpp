#include "game/item/cltWeaponChangeTable.h"

#include "game/item/TradeGroupLookup.h"
#include "support/NDataTable.h"

void cltWeaponChangeTable::Load(const std::string& needStonePath, const std::string& ratePath) {
  NDataTable table;
  if (table.Open(std::string_view(needStonePath))) ReadStones(table);
  NDataTable rates;
  if (rates.Open(std::string_view(ratePath))) ReadRates(rates);
}

void cltWeaponChangeTable::ReadStones(NDataTable& table) {
  StoneEntry row;
  NDataColumn columns[kValuesPerStone + 1] = {};
  columns[0] = {NDataColumn::kInt32, &row.key, 4};
  columns[1] = {NDataColumn::kInt32, &row.stone, 4};
  for (int level = 0; level < kLevels; ++level)
    columns[2 + level] = {NDataColumn::kInt32, &row.needCount[level], 4};
  columns[kValuesPerStone] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(columns);
  table.SkipToData(1);
  for (StoneEntry& entry : stones_) {
    if (table.IsEnd() || !table.ReadRow()) break;
    entry = row;
  }
}

void cltWeaponChangeTable::ReadRates(NDataTable& table) {
  // The file interleaves the two value sets: key, A1, B1, A2, B2, ...
  std::int32_t values[9] = {};
  NDataColumn rateColumns[10] = {};
  for (int i = 0; i < 9; ++i) rateColumns[i] = {NDataColumn::kInt32, &values[i], 4};
  rateColumns[9] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(rateColumns);
  table.SkipToData(1);
  for (RateEntry& entry : rates_) {
    if (table.IsEnd() || !table.ReadRow()) return;
    entry.key = values[0];
    for (int i = 0; i < 4; ++i) {
      entry.a[i] = values[1 + 2 * i];
      entry.b[i] = values[2 + 2 * i];
    }
  }
  // One row with the rate binding and one with the pair binding are read
  // and dropped before the pairs.
  if (table.IsEnd() || !table.ReadRow()) return;
  Pair pair;
  char16_t text[32] = {};
  const NDataColumn pairColumns[] = {{NDataColumn::kInt32, &pair.first, 4},
                                     {NDataColumn::kWString, text, static_cast<std::int32_t>(sizeof(text))},
                                     {NDataColumn::kInt32, &pair.second, 4},
                                     {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(pairColumns);
  if (table.IsEnd() || !table.ReadRow()) return;
  while (!table.IsEnd() && table.ReadRow()) {
    if (pairCount_ < kPairs) pairs_[pairCount_++] = pair;
  }
}

void cltWeaponChangeTable::ReplaceStones(const std::int32_t (&values)[kStoneEntries * kValuesPerStone]) {
  const std::int32_t* v = values;
  for (StoneEntry& entry : stones_) {
    entry.key = *v++;
    entry.stone = *v++;
    for (std::int32_t& need : entry.needCount) need = *v++;
  }
}

int cltWeaponChangeTable::GetStone(int key) const { return TradeGroupStone(stones_, key); }

int cltWeaponChangeTable::GetNeedCount(int level, int key) const {
  return TradeGroupNeedCount(stones_, level, key);
}
