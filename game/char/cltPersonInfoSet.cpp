#include "game/char/cltPersonInfoSet.h"

#include <new>

#include "game/item/cltItemInfo.h"
#include "game/item/cltItemManager.h"

cltPersonInfoSet::cltPersonInfoSet() {
  records_.reset(new (std::nothrow) cltPersonInfo[kRecords]);
  count_ = records_ != nullptr ? kRecords : 0;
}

cltPersonInfoSet::~cltPersonInfoSet() = default;

cltPersonInfo* cltPersonInfoSet::GetPersonInfo(int index) {
  return records_ != nullptr && index >= 1 && index < count_ ? &records_[index] : nullptr;
}

const cltPersonInfo* cltPersonInfoSet::GetPersonInfo(int index) const {
  return records_ != nullptr && index >= 1 && index < count_ ? &records_[index] : nullptr;
}

cltSolInfo* cltPersonInfoSet::GetSolInfo(int index, int slot) {
  cltPersonInfo* record = GetPersonInfo(index);
  if (record == nullptr || slot < 0 || slot >= cltPersonInfo::kSolSlots) return nullptr;
  return &record->sols[slot];
}

cltPersonInfo* cltPersonInfoSet::SetPersonRecord(int index, const cltPersonInfo* record) {
  if (records_ == nullptr || record == nullptr || index < 0 || index >= count_) return nullptr;
  cltPersonInfo& entry = records_[index];
  if (&entry != record) entry = *record;
  for (cltSolInfo& sol : entry.sols) {
    if (sol.kind < 0 || sol.kind > kMaxKind) sol.kind = 0;
  }
  return &entry;
}

const cltPersonInfo* cltPersonInfoSet::SearchRecord(int p) const {
  return records_ != nullptr && p >= 0 && p < count_ ? &records_[p] : nullptr;
}

int cltPersonInfoSet::GetFreeSolSlot(int p) const {
  const cltPersonInfo* r = GetPersonInfo(p);
  if (r == nullptr) return -1;
  for (int s = 1; s < cltPersonInfo::kSearchSlots; ++s) {
    if (r->sols[s].kind <= 0) return s;
  }
  return -1;
}

bool cltPersonInfoSet::HasSol(int p, int slot) const {
  const cltPersonInfo* r = GetPersonInfo(p);
  return r != nullptr && slot >= 0 && slot < cltPersonInfo::kSearchSlots && r->sols[slot].kind != 0;
}

int cltPersonInfoSet::CountSols(int p) const {
  const cltPersonInfo* r = GetPersonInfo(p);
  if (r == nullptr) return 0;
  int n = 0;
  for (int s = 0; s < cltPersonInfo::kSearchSlots; ++s) n += r->sols[s].kind > 0 ? 1 : 0;
  return n;
}

bool cltPersonInfoSet::FindSolSkill(int p, int slot, int skillUnique, int* outIndex) const {
  const cltPersonInfo* r = GetPersonInfo(p);
  if (r == nullptr || slot < 0 || slot >= cltPersonInfo::kSearchSlots) return false;
  for (int i = 0; i < cltSolInfo::kSkillCount; ++i) {
    if (r->sols[slot].skills[i].unique == static_cast<std::uint16_t>(skillUnique)) {
      if (outIndex != nullptr) *outIndex = i;
      return true;
    }
  }
  return false;
}

int cltPersonInfoSet::GetFreeSkillIndex(int p, int slot) const {
  const cltPersonInfo* r = GetPersonInfo(p);
  if (r == nullptr || slot < 0 || slot >= cltPersonInfo::kSearchSlots) return -1;
  for (int i = 0; i < cltSolInfo::kSkillCount; ++i) {
    if (static_cast<std::int16_t>(r->sols[slot].skills[i].unique) < 1) return i;
  }
  return -1;
}

int cltPersonInfoSet::GetPartyLimit(int p) const {
  const cltPersonInfo* r = GetPersonInfo(p);
  return r != nullptr ? PartyLimitOfLevel(r->sols[0].level) : 0;
}

std::int64_t cltPersonInfoSet::GetLevelFee(int p, int slot) const {
  const cltPersonInfo* r = SearchRecord(p);
  if (r == nullptr || slot < 0 || slot >= cltPersonInfo::kSearchSlots) return -1;
  const cltSolInfo& sol = r->sols[slot];
  if (sol.kind == 0 || sol.level == 0) return -1;
  const std::int64_t fee = static_cast<std::int64_t>(sol.level) * (sol.level <= 120 ? 45 : 450);
  return fee < 100 ? 100 : fee;
}

namespace {

// The first inventory item of slots `fromSlot`..8 (in slot `fromSlot` only
// after item slot `afterItemSlot`) whose mercenary and item pass the tests.
template <typename SolTest, typename ItemTest>
cltSolItemRef SearchInventories(const cltPersonInfo* r, int fromSlot, int afterItemSlot, SolTest solTest,
                                ItemTest itemTest) {
  cltSolItemRef ref;
  if (r == nullptr || fromSlot < 0) return ref;
  for (int s = fromSlot; s < cltPersonInfo::kSearchSlots; ++s) {
    if (!solTest(r->sols[s])) continue;
    for (int j = 15; j < 25; ++j) {
      if (s == fromSlot && j <= afterItemSlot) continue;
      if (!itemTest(r->sols[s].items[j])) continue;
      ref.slot = s;
      ref.itemSlot = j;
      ref.found = 1;
      return ref;
    }
  }
  return ref;
}

bool AnySol(const cltSolInfo&) { return true; }

}  // namespace

cltSolItemRef cltPersonInfoSet::FindItemInSols(int p, int unique, int variant) const {
  const cltPersonInfo* r = SearchRecord(p);
  if (unique == 0) return cltSolItemRef{};
  cltSolItemRef ref = SearchInventories(r, 0, 0, AnySol, [&](const cltItem& item) {
    return item.unique == unique && (variant < 0 || item.variant == variant);
  });
  if (ref.IsFound()) ref.solUnique = r->sols[ref.slot].unique;
  return ref;
}

cltSolItemRef cltPersonInfoSet::FindNextItemInSols(int p, int unique, const cltSolItemRef& previous) const {
  return SearchInventories(SearchRecord(p), previous.slot, previous.itemSlot, AnySol,
                           [&](const cltItem& item) { return item.unique == unique; });
}

cltSolItemRef cltPersonInfoSet::FindUniqueInInventory(int p, int unique) const {
  if (unique <= 0) return cltSolItemRef{};
  return SearchInventories(
      SearchRecord(p), 0, 0, [](const cltSolInfo& sol) { return sol.kind >= 1 && sol.kind <= kMaxKind; },
      [&](const cltItem& item) { return item.unique == unique; });
}

cltSolItemRef cltPersonInfoSet::FindItemWithCount(int p, const cltItem& item) const {
  return SearchInventories(SearchRecord(p), 0, 0, AnySol, [&](const cltItem& held) {
    return held.unique == item.unique && held.count >= item.count;
  });
}

cltSolItemRef cltPersonInfoSet::FindStackSlot(const cltItemManager& items, int p, const cltItem& item,
                                              bool compareCount) const {
  return SearchInventories(SearchRecord(p), 0, 0, AnySol, [&](const cltItem& held) {
    return held.unique != 0 && held.IsSameItem(items, &item, compareCount, false);
  });
}

cltSolItemRef cltPersonInfoSet::FindStackSlotInSol(const cltItemManager& items, int p, int slot,
                                                   const cltItem& item, bool compareCount) const {
  if (slot < 0 || slot >= cltPersonInfo::kSearchSlots) return cltSolItemRef{};
  cltSolItemRef ref = SearchInventories(
      SearchRecord(p), slot, 0, [&](const cltSolInfo& sol) { return &sol == &records_[p].sols[slot]; },
      [&](const cltItem& held) {
        return held.unique != 0 && held.IsSameItem(items, &item, compareCount, false);
      });
  return ref;
}

cltSolItemRef cltPersonInfoSet::FindItemByUseCode(const cltItemManager& items, int p, int useCode) const {
  return SearchInventories(SearchRecord(p), 0, 0, AnySol, [&](const cltItem& held) {
    const cltItemInfo* info = held.unique != 0 ? items.GetItemInfo(held.unique) : nullptr;
    return info != nullptr && info->useCode == useCode;
  });
}

cltItemPlace cltPersonInfoSet::FindPlaceForItem(const cltItemManager& items, int p, const cltItem* item,
                                                int excludedSlot) const {
  cltItemPlace place;
  const cltPersonInfo* r = SearchRecord(p);
  if (item == nullptr || r == nullptr) return place;
  if (item->IsPlainKind(items) && item->unique != 0) {
    for (int s = 0; s < cltPersonInfo::kSearchSlots; ++s) {
      if ((excludedSlot >= 0 && s == excludedSlot) || r->sols[s].kind <= 0) continue;
      for (int j = 15; j < 25; ++j) {
        const cltItem& held = r->sols[s].items[j];
        if (held.unique != item->unique || held.count + item->count > cltItem::kMaxCount) continue;
        place.slot = static_cast<std::uint8_t>(s);
        place.itemSlot = static_cast<std::int16_t>(j);
        place.item = held;
        place.item.AddCount(item->count);
        return place;
      }
    }
  }
  int slot = 0;
  int itemSlot = 0;
  if (!r->FindFreeInventorySlot(&slot, &itemSlot, excludedSlot)) return place;
  place.slot = static_cast<std::uint8_t>(slot);
  place.itemSlot = static_cast<std::int16_t>(itemSlot);
  place.item = *item;
  return place;
}
