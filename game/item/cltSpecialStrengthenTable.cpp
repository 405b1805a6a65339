#include "game/item/cltSpecialStrengthenTable.h"

#include "game/item/TradeGroupLookup.h"

void cltSpecialStrengthenTable::Replace(const std::int32_t (&values)[kEntries * kValuesPerEntry]) {
  const std::int32_t* v = values;
  for (Entry& entry : entries_) {
    entry.key = *v++;
    entry.stone = *v++;
    for (std::int32_t& stored : entry.stored) stored = *v++;
    for (std::int32_t& need : entry.needCount) need = *v++;
  }
}

int cltSpecialStrengthenTable::GetStone(int key) const { return TradeGroupStone(entries_, key); }

int cltSpecialStrengthenTable::GetNeedCount(int level, int key) const {
  return TradeGroupNeedCount(entries_, level, key);
}
