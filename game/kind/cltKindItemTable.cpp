#include "game/kind/cltKindItemTable.h"

void cltKindItemTable::Reset() {
  for (cltDropQuad& drop : drops_) drop = {0, 0, 0, 1};
  for (cltQuestDrop& drop : questDrops_) drop = {0, 0, {0, 0, 0, 1}};
  for (cltGroupDrop& drop : groupDrops_) drop = cltGroupDrop{};
  for (cltDefaultEquip& equip : equips_) equip = cltDefaultEquip{};
}

bool cltKindItemTable::AddDrop(int unique, int probability, int maximum, int minimum) {
  for (cltDropQuad& drop : drops_) {
    if (drop.unique == 0) {
      drop = {unique, probability, maximum, minimum};
      return true;
    }
  }
  return false;
}

bool cltKindItemTable::AddQuestDrop(int unique, int probability, int maximum, int minimum, int q, int m) {
  for (cltQuestDrop& drop : questDrops_) {
    if (drop.item.unique == 0) {
      drop = {q, m, {unique, probability, maximum, minimum}};
      return true;
    }
  }
  return false;
}

bool cltKindItemTable::AddGroupDrop(int group, int probability) {
  for (const cltGroupDrop& drop : groupDrops_) {
    if (drop.group == group) return false;
  }
  for (cltGroupDrop& drop : groupDrops_) {
    if (drop.group < 0) {
      drop = {group, probability};
      return true;
    }
  }
  return false;
}

bool cltKindItemTable::RemoveGroupDrop(int position) {
  // Positions 0..7 are accepted; 6 and 7 only empty the last entry.
  if (position < 0 || position > kGroupDropCount) return false;
  for (int i = position; i + 1 < kGroupDropCount; ++i) groupDrops_[i] = groupDrops_[i + 1];
  groupDrops_[kGroupDropCount - 1] = cltGroupDrop{};
  return true;
}

bool cltKindItemTable::IsEquipSlot(int slot) { return (slot >= 0 && slot <= 14) || slot == 23 || slot == 24; }

bool cltKindItemTable::AddDefaultEquip(int slot, int unique, int variant) {
  if (!IsEquipSlot(slot) || unique <= 0 || variant < 0) return false;
  for (const cltDefaultEquip& equip : equips_) {
    if (equip.slot == slot) return false;
  }
  for (cltDefaultEquip& equip : equips_) {
    if (equip.slot < 0 || equip.unique < 1) {
      equip = {slot, unique, variant};
      return true;
    }
  }
  return false;
}

bool cltKindItemTable::RemoveDefaultEquip(int position) {
  // Positions 0..5 are accepted; 4 and 5 only empty the last entry.
  if (position < 0 || position > kEquipCount) return false;
  for (int i = position; i + 1 < kEquipCount; ++i) equips_[i] = equips_[i + 1];
  equips_[kEquipCount - 1] = cltDefaultEquip{};
  return true;
}

const cltGroupDrop* cltKindItemTable::GetGroupDrop(int position) const {
  return position >= 0 && position < kGroupDropCount ? &groupDrops_[position] : nullptr;
}

std::int64_t cltKindItemTable::SumDropProbability() const {
  std::int64_t sum = 0;
  for (const cltDropQuad& drop : drops_) {
    if (drop.unique != 0) sum += drop.chance;
  }
  return sum;
}

std::int64_t cltKindItemTable::SumGroupProbability() const {
  std::int64_t sum = 0;
  for (const cltGroupDrop& drop : groupDrops_) {
    if (drop.group >= 0) sum += drop.probability;
  }
  return sum;
}

const cltDropQuad* cltKindItemTable::FindDrop(int unique, int level, const ItemGroupLookup& groups, int* how,
                                              int* groupPosition) const {
  if (unique < 0) return nullptr;
  for (const cltDropQuad& drop : drops_) {
    if (drop.unique == unique) {
      if (how != nullptr) *how = kFoundDirect;
      return &drop;
    }
  }
  if (!groups) return nullptr;
  for (int i = 0; i < kGroupDropCount; ++i) {
    if (groupDrops_[i].group < 0) continue;
    const cltItemGroup* group = groups(groupDrops_[i].group);
    const cltItemGroupBracket* bracket = group != nullptr ? group->FindBracket(level) : nullptr;
    if (bracket == nullptr) continue;
    const int item = bracket->FindItem(unique);
    if (item < 0) continue;
    if (how != nullptr) *how = kFoundGroup;
    if (groupPosition != nullptr) *groupPosition = i;
    return &bracket->items[item];
  }
  return nullptr;
}

const cltDropQuad* cltKindItemTable::FindAnyDrop(int unique, int level, const ItemGroupLookup& groups,
                                                 int* how, int* groupPosition) const {
  const cltDropQuad* found = FindDrop(unique, level, groups, how, groupPosition);
  if (found != nullptr || unique < 0) return found;
  for (const cltQuestDrop& drop : questDrops_) {
    if (drop.item.unique == unique) {
      if (how != nullptr) *how = kFoundQuest;
      return &drop.item;
    }
  }
  return nullptr;
}
