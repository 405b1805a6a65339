#pragma once
// One of the person record's four timed item lists: a usable period (start
// hour number and length in hours, as in an item instance) and 15 entries.
#include <cstdint>

class cltGameDate;

struct cltTimedItemEntry {
  std::int16_t unique = 0;
  std::int16_t count = 0;
  std::uint32_t value = 0;

  void SetEntry(int newUnique, int newCount);
  void CopyEntry(const cltTimedItemEntry& other);
};

struct cltTimedItemList {
  static constexpr int kEntryCount = 15;
  static constexpr int kListCount = 4;

  std::int32_t expiryStart = 0;
  std::int32_t expiryHours = 0;
  cltTimedItemEntry entries[kEntryCount];

  void SetPeriod(std::int32_t start, std::int32_t hours) {
    expiryStart = start;
    expiryHours = hours;
  }
  cltTimedItemEntry* GetEntry(int entry) {
    return entry >= 0 && entry < kEntryCount ? &entries[entry] : nullptr;
  }
  bool IsEmpty() const;
  // True while the period has not run out at the clock's current hour (a
  // negative length never runs out, a length of 0 runs out at its start);
  // false without a clock.
  bool IsValid(const cltGameDate* clock) const;
  // Hours left; 0 without a clock, -1 for a period that never runs out.
  std::int64_t GetRemaining(const cltGameDate* clock) const;
};

// The four lists of a person record.
struct cltTimedItemLists {
  cltTimedItemList lists[cltTimedItemList::kListCount];

  cltTimedItemList* GetTimedList(int index) {
    return index >= 0 && index < cltTimedItemList::kListCount ? &lists[index] : nullptr;
  }
  cltTimedItemEntry* GetTimedEntry(int list, int entry) {
    cltTimedItemList* l = GetTimedList(list);
    return l != nullptr ? l->GetEntry(entry) : nullptr;
  }
  void SetTimedListPeriod(int list, std::int32_t start, std::int32_t hours) {
    if (cltTimedItemList* l = GetTimedList(list)) l->SetPeriod(start, hours);
  }
  bool IsTimedListEmpty(int list) const {
    return list < 0 || list >= cltTimedItemList::kListCount || lists[list].IsEmpty();
  }
};
