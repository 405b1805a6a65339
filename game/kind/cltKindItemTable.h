#pragma once
// What a kind drops (directly, as quest items, through drop groups) and
// the items a mercenary of the kind wears by default. Probabilities and
// weights are in units of 1/10000.
#include <cstdint>
#include <functional>

#include "game/kind/cltItemGroup.h"

struct cltQuestDrop {
  std::int32_t q = 0;
  std::int32_t m = 0;
  cltDropQuad item;
};

struct cltGroupDrop {
  std::int32_t group = -1;
  std::int32_t probability = 0;
};

struct cltDefaultEquip {
  std::int32_t slot = -1;
  std::int32_t unique = 0;
  std::int32_t variant = 5;
};

// The drop group of a group number; null when there is none.
using ItemGroupLookup = std::function<const cltItemGroup*(int group)>;

class cltKindItemTable {
 public:
  static constexpr int kDropCount = 7;
  static constexpr int kQuestDropCount = 7;
  static constexpr int kGroupDropCount = 7;
  static constexpr int kEquipCount = 5;

  // How FindDrop found an item.
  static constexpr int kFoundDirect = 0;
  static constexpr int kFoundQuest = 1;
  static constexpr int kFoundGroup = 2;

  cltKindItemTable() { Reset(); }

  void Reset();
  bool AddDrop(int unique, int probability, int maximum, int minimum);
  bool AddQuestDrop(int unique, int probability, int maximum, int minimum, int q, int m);
  bool AddGroupDrop(int group, int probability);
  bool RemoveGroupDrop(int position);
  bool AddDefaultEquip(int slot, int unique, int variant);
  bool RemoveDefaultEquip(int position);
  const cltGroupDrop* GetGroupDrop(int position) const;
  std::int64_t SumDropProbability() const;
  std::int64_t SumGroupProbability() const;
  // The drop entry with the unique (how 0), else the item of a drop group's
  // bracket for the level (how 2, groupPosition = the group entry); null
  // when none or for a unique below 0.
  const cltDropQuad* FindDrop(int unique, int level, const ItemGroupLookup& groups, int* how,
                              int* groupPosition) const;
  // FindDrop, then the quest drops (how 1).
  const cltDropQuad* FindAnyDrop(int unique, int level, const ItemGroupLookup& groups, int* how,
                                 int* groupPosition) const;

  const cltDropQuad& GetDrop(int position) const { return drops_[position]; }
  const cltQuestDrop& GetQuestDrop(int position) const { return questDrops_[position]; }
  const cltDefaultEquip& GetDefaultEquip(int position) const { return equips_[position]; }

 private:
  static bool IsEquipSlot(int slot);

  cltDropQuad drops_[kDropCount];
  cltQuestDrop questDrops_[kQuestDropCount];
  cltGroupDrop groupDrops_[kGroupDropCount];
  cltDefaultEquip equips_[kEquipCount];
};
