#include "game/item/cltTimedItemList.h"

#include "game/time/cltGameDate.h"

void cltTimedItemEntry::SetEntry(int newUnique, int newCount) {
  unique = static_cast<std::int16_t>(newUnique);
  count = static_cast<std::int16_t>(newCount);
  value = 0;
}

void cltTimedItemEntry::CopyEntry(const cltTimedItemEntry& other) {
  const cltTimedItemEntry source = other;
  *this = cltTimedItemEntry{};
  *this = source;
}

bool cltTimedItemList::IsEmpty() const {
  for (const cltTimedItemEntry& entry : entries) {
    if (entry.unique > 0 && entry.count > 0) return false;
  }
  return true;
}

bool cltTimedItemList::IsValid(const cltGameDate* clock) const {
  if (clock == nullptr) return false;
  if (expiryHours < 0) return true;
  return static_cast<std::int64_t>(expiryStart) + expiryHours >= clock->GetHourNumber();
}

std::int64_t cltTimedItemList::GetRemaining(const cltGameDate* clock) const {
  if (clock == nullptr) return 0;
  if (expiryHours < 0) return -1;
  const std::int64_t left = static_cast<std::int64_t>(expiryStart) + expiryHours - clock->GetHourNumber();
  return left > 0 ? left : 0;
}
