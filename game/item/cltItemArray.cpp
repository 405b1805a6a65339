#include "game/item/cltItemArray.h"

#include "game/item/cltItemManager.h"

void cltItemArray::CopyItemArray(const cltItemArray& other) {
  for (int i = 0; i < kSlotCount; ++i) items[i] = other.items[i];
}

bool cltItemArray::FindStackSlot(bool isPlain, const cltItem* item, int* outSlot, cltItem* outCopy) const {
  if (!isPlain || item == nullptr) return false;
  for (int slot = kInventoryFirst; slot < kInventoryEnd; ++slot) {
    const cltItem& held = items[slot];
    if (held.unique != item->unique) continue;
    if (static_cast<int>(held.count) + item->count > cltItem::kMaxCount) continue;
    if (outSlot != nullptr) *outSlot = slot;
    if (outCopy != nullptr) *outCopy = held;
    return true;
  }
  return false;
}

bool cltItemArray::AddToInventory(const cltItemManager& manager, const cltItem* item) {
  int slot = -1;
  if (item == nullptr || !FindStackSlot(item->IsPlainKind(manager), item, &slot, nullptr)) return false;
  return items[slot].AddToStack(manager, *item);
}

int cltItemArray::FindSameItemSlot(const cltItemManager& manager, const cltItem* item,
                                   bool compareCount) const {
  if (item == nullptr) return -1;
  for (int slot = kInventoryFirst; slot < kInventoryEnd; ++slot) {
    if (items[slot].unique != 0 && items[slot].IsSameItem(manager, item, compareCount, false)) return slot;
  }
  return -1;
}

int cltItemArray::FindSlotAfter(int unique, int after) const {
  for (int slot = kInventoryFirst; slot < kInventoryEnd; ++slot) {
    if (slot > after && items[slot].unique == unique) return slot;
  }
  return -1;
}

int cltItemArray::FindSlotOfVariant(int unique, int variant) const {
  for (int slot = kInventoryFirst; slot < kInventoryEnd; ++slot) {
    if (items[slot].unique == unique && (variant < 0 || items[slot].variant == variant)) return slot;
  }
  return -1;
}

int cltItemArray::FindSlotOfUseCode(const cltItemManager& manager, int code) const {
  for (int slot = kInventoryFirst; slot < kInventoryEnd; ++slot) {
    const cltItemInfo* info = items[slot].unique != 0 ? manager.GetItemInfo(items[slot].unique, 0) : nullptr;
    if (info != nullptr && info->useCode == code) return slot;
  }
  return -1;
}

int cltItemArray::FindSlotWithCount(const cltItem* item) const {
  if (item == nullptr) return -1;
  for (int slot = kInventoryFirst; slot < kInventoryEnd; ++slot) {
    if (items[slot].unique == item->unique && items[slot].count >= item->count) return slot;
  }
  return -1;
}

int cltItemArray::FindSlotOfUnique(int unique) const {
  if (unique <= 0) return 0;
  for (int slot = kInventoryFirst; slot < kInventoryEnd; ++slot) {
    if (items[slot].unique == unique) return slot;
  }
  return -1;
}

int cltItemArray::SumCountOfUniqueInSlots(int unique) const {
  if (unique <= 0) return 0;
  int sum = 0;
  for (int slot = kInventoryFirst; slot < kInventoryEnd; ++slot) {
    if (items[slot].unique == unique) sum += items[slot].count;
  }
  return sum;
}

void cltItemArray::GetSlotStatistics(const cltItemManager& manager, int unique, int variantFilter,
                                     int subValueFilter, cltItemSlotStatistics* out) const {
  if (out == nullptr) return;
  *out = cltItemSlotStatistics{};
  out->unique = static_cast<std::int16_t>(unique);
  out->variantFilter = static_cast<std::int16_t>(variantFilter);
  out->subValueFilter = static_cast<std::int16_t>(subValueFilter);
  if (unique <= 0) return;
  const bool bySubValue = manager.TypeHasFlag(unique, cltItemTypeInfo::kFlagInstanceData);
  int maximum = 0;
  int minimum = 0;
  for (int slot = kInventoryFirst; slot < kInventoryEnd; ++slot) {
    const cltItem& item = items[slot];
    if (item.unique != unique) continue;
    if (out->variantFilter >= 0 && item.variant != out->variantFilter) continue;
    if (out->subValueFilter >= 0 && item.subValue != out->subValueFilter) continue;
    const int measure = bySubValue ? item.subValue : item.count;
    if (out->firstSlot < 0) {
      out->firstSlot = static_cast<std::int8_t>(slot);
      out->largestSlot = static_cast<std::int8_t>(slot);
      out->smallestSlot = static_cast<std::int8_t>(slot);
    }
    if (measure > maximum) {
      maximum = measure;
      out->largestSlot = static_cast<std::int8_t>(slot);
    }
    if (measure < minimum) {
      minimum = measure;
      out->smallestSlot = static_cast<std::int8_t>(slot);
    }
    out->totalCount += item.count;
    out->totalSubValue += item.subValue;
  }
}

bool cltItemArray::AnyIn(int first, int end) const {
  for (int slot = first; slot < end; ++slot) {
    if (items[slot].unique > 0) return true;
  }
  return false;
}

bool cltItemArray::IsInventoryEmpty() const { return !AnyIn(kInventoryFirst, kInventoryEnd); }
bool cltItemArray::IsEquipmentEmpty() const { return !AnyIn(kEquipFirst, kEquipEnd); }
bool cltItemArray::IsExtraEmpty() const { return !AnyIn(kInventoryEnd, kExtraEnd); }

bool cltItemArray::HasWornEquipment(int threshold) const {
  for (int slot = kEquipFirst; slot < kEquipEnd; ++slot) {
    const cltItem& item = items[slot];
    if (item.maxDurability <= 0) continue;
    if (threshold < 0 ? item.durability < item.maxDurability : item.durability <= threshold) return true;
  }
  return false;
}

void cltItemArray::GetArmourAppearance(int kind, std::int16_t* outUniques, std::int16_t* outEnchants) const {
  if (outUniques == nullptr || outEnchants == nullptr || kind < 1 || kind > 50) return;
  for (int slot = 2; slot <= 6; ++slot) {
    outUniques[slot] = items[slot].unique;
    outEnchants[slot] = items[slot].enchant;
  }
}

void cltItemArray::GetEquipShapeInfo(int kind, std::int16_t* outUniques, std::int16_t* outEnchants) const {
  if (outUniques == nullptr || outEnchants == nullptr) return;
  const bool person = kind >= 1 && kind <= 50;
  if (!person && !(kind >= 51 && kind <= 200) && !(kind >= 1901 && kind <= 2000)) return;
  for (int slot : {0, 1, 7, 8, 9}) outUniques[slot] = items[slot].unique;
  outEnchants[0] = items[0].enchant;
  outEnchants[1] = items[1].enchant;
  if (person && items[14].unique > 0) outUniques[14] = items[14].unique;
}

const cltItem* GetSummonOfSecondSlot(const cltItemManager& manager, const cltItem* twoItems) {
  if (twoItems == nullptr || twoItems[1].unique <= 0) return nullptr;
  return manager.GetTypeIndex(twoItems[1].unique) == cltItemManager::kSummon ? &twoItems[1] : nullptr;
}
