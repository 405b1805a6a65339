#include "game/item/cltSpecialStrengthenTable.h"

void cltSpecialStrengthenTable::Replace(const std::int32_t (&values)[kEntries * kValuesPerEntry]) {
  const std::int32_t* v = values;
  for (Entry& entry : entries_) {
    entry.key = *v++;
    entry.stone = *v++;
    for (std::int32_t& stored : entry.stored) stored = *v++;
    for (std::int32_t& need : entry.needCount) need = *v++;
  }
}

const cltSpecialStrengthenTable::Entry* cltSpecialStrengthenTable::Find(int key) const {
  for (const Entry& entry : entries_) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

int cltSpecialStrengthenTable::GetStone(int key) const {
  const Entry* entry = Find(key);
  return entry != nullptr ? entry->stone : -1;
}

int cltSpecialStrengthenTable::GetNeedCount(int level, int key) const {
  if (level < 0 || level >= kLevels) return -1;
  const Entry* entry = Find(key);
  return entry != nullptr ? entry->needCount[level] : -1;
}
