#pragma once
// Lookups shared by the tables keyed by trade group: the first entry, in
// order, with a key; its stone; its need count at a level.
#include <cstddef>
#include <cstdint>

template <typename Entry, std::size_t N>
const Entry* FindTradeGroupEntry(const Entry (&entries)[N], int key) {
  for (const Entry& entry : entries) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

// -1 when no entry has the key.
template <typename Entry, std::size_t N>
int TradeGroupStone(const Entry (&entries)[N], int key) {
  const Entry* entry = FindTradeGroupEntry(entries, key);
  return entry != nullptr ? entry->stone : -1;
}

// -1 for a level outside the entry's need counts or when no entry has the
// key.
template <typename Entry, std::size_t N>
int TradeGroupNeedCount(const Entry (&entries)[N], int level, int key) {
  constexpr int kLevels = static_cast<int>(sizeof(Entry::needCount) / sizeof(std::int32_t));
  if (level < 0 || level >= kLevels) return -1;
  const Entry* entry = FindTradeGroupEntry(entries, key);
  return entry != nullptr ? entry->needCount[level] : -1;
}
