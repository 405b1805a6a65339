#pragma once
// A mercenary's 30 items: equipment 0..14, inventory 15..24 and five
// further places 25..29, with the searches and statistics over the
// inventory and the appearance extract.
#include <cstdint>

#include "game/item/cltItem.h"

class cltItemManager;

// What GetSlotStatistics finds over the inventory.
struct cltItemSlotStatistics {
  std::int16_t unique = 0;
  std::int16_t variantFilter = -1;
  std::int16_t subValueFilter = -1;
  std::int8_t firstSlot = -1;
  std::int8_t largestSlot = -1;
  std::int8_t smallestSlot = -1;
  std::int32_t totalCount = 0;
  std::int32_t totalSubValue = 0;
};

struct cltItemArray {
  static constexpr int kSlotCount = 30;
  static constexpr int kEquipFirst = 0;
  static constexpr int kEquipEnd = 15;
  static constexpr int kInventoryFirst = 15;
  static constexpr int kInventoryEnd = 25;
  static constexpr int kExtraEnd = 30;
  static constexpr int kShapeCount = 16;

  cltItem items[kSlotCount];

  void CopyItemArray(const cltItemArray& other);

  // The first inventory stack of the item's unique that still takes its
  // count (plain items only); outCopy receives the slot's piece.
  bool FindStackSlot(bool isPlain, const cltItem* item, int* outSlot, cltItem* outCopy) const;
  bool AddToInventory(const cltItemManager& manager, const cltItem* item);
  int FindSameItemSlot(const cltItemManager& manager, const cltItem* item, bool compareCount) const;
  int FindSlotAfter(int unique, int after) const;
  int FindSlotOfVariant(int unique, int variant) const;
  int FindSlotOfUseCode(const cltItemManager& manager, int code) const;
  int FindSlotWithCount(const cltItem* item) const;
  int FindSlotOfUnique(int unique) const;
  int SumCountOfUniqueInSlots(int unique) const;
  void GetSlotStatistics(const cltItemManager& manager, int unique, int variantFilter, int subValueFilter,
                         cltItemSlotStatistics* out) const;
  bool IsInventoryEmpty() const;
  bool IsEquipmentEmpty() const;
  bool IsExtraEmpty() const;
  bool IsAllEmpty() const { return IsInventoryEmpty() && IsEquipmentEmpty() && IsExtraEmpty(); }
  bool HasWornEquipment(int threshold) const;
  // The appearance extract into 16 uniques and enchant bytes (16-bit).
  void GetArmourAppearance(int kind, std::int16_t* outUniques, std::int16_t* outEnchants) const;
  void GetEquipShapeInfo(int kind, std::int16_t* outUniques, std::int16_t* outEnchants) const;

 private:
  bool AnyIn(int first, int end) const;
};

// Slot 1 of a two-item array when it holds a SUMMON item; null otherwise.
const cltItem* GetSummonOfSecondSlot(const cltItemManager& manager, const cltItem* twoItems);
