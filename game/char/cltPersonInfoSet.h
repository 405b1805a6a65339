#pragma once
// The person table (the client member pclPIF): 450 person records indexed
// by character id, with the searches over the mercenaries' items. Index 1
// is the player; index 0 is never handed out.
#include <cstdint>
#include <memory>

#include "game/char/cltPersonInfo.h"

class cltItemManager;

// The result of an item search: found 1, or 255 when nothing was found.
struct cltSolItemRef {
  std::int64_t solUnique = 0;
  std::int32_t slot = 0;
  std::int32_t itemSlot = 0;
  std::uint8_t found = 255;
  bool IsFound() const { return found == 1; }
};

// Where a new item would go: mercenary slot, item slot and the item as it
// will stand there; all zero when nowhere.
struct cltItemPlace {
  std::uint8_t slot = 0;
  std::int16_t itemSlot = 0;
  cltItem item{};
};

class cltPersonInfoSet {
 public:
  static constexpr int kRecords = 450;
  static constexpr int kMaxKind = 2199;

  cltPersonInfoSet();
  ~cltPersonInfoSet();
  cltPersonInfoSet(const cltPersonInfoSet&) = delete;
  cltPersonInfoSet& operator=(const cltPersonInfoSet&) = delete;

  int GetCount() const { return count_; }
  cltPersonInfo* GetPersonInfo(int index);
  const cltPersonInfo* GetPersonInfo(int index) const;
  cltSolInfo* GetSolInfo(int index, int slot);

  // Copies a record over entry 0..449; mercenary blocks of slots 0..11 whose
  // kind is not 0..2199 are stored with kind 0. The caller's record is left
  // as it was. Null for a bad index or record.
  cltPersonInfo* SetPersonRecord(int index, const cltPersonInfo* record);

  int GetFreeSolSlot(int p) const;
  bool HasSol(int p, int slot) const;
  int CountSols(int p) const;
  bool FindSolSkill(int p, int slot, int skillUnique, int* outIndex) const;
  int GetFreeSkillIndex(int p, int slot) const;
  // 3 below level 2 up to 9 from level 50, by the hero's level; 0 for a bad
  // index.
  int GetPartyLimit(int p) const;
  static int GetKindLevelCap(int kind, bool flag) { return KindLevelCap(kind, flag); }
  // The level fee: level x 45 up to level 120, x 450 above, at least 100;
  // -1 for bad arguments.
  std::int64_t GetLevelFee(int p, int slot) const;

  // Searches (p may be 0..449).
  cltSolItemRef FindItemInSols(int p, int unique, int variant) const;
  cltSolItemRef FindNextItemInSols(int p, int unique, const cltSolItemRef& previous) const;
  cltSolItemRef FindUniqueInInventory(int p, int unique) const;
  cltSolItemRef FindItemWithCount(int p, const cltItem& item) const;
  // The first occupied inventory slot whose item the item manager rates the
  // same as `item` (counts compared when `compareCount`).
  cltSolItemRef FindStackSlot(const cltItemManager& items, int p, const cltItem& item,
                              bool compareCount) const;
  cltSolItemRef FindStackSlotInSol(const cltItemManager& items, int p, int slot, const cltItem& item,
                                   bool compareCount) const;
  cltSolItemRef FindItemByUseCode(const cltItemManager& items, int p, int useCode) const;
  // A stack of the same stackable unique that stays within 10000, else the
  // first free inventory slot; slots whose kind is 0 or less and the
  // excluded slot (when 0 or more) are passed over.
  cltItemPlace FindPlaceForItem(const cltItemManager& items, int p, const cltItem* item,
                                int excludedSlot) const;

 private:
  const cltPersonInfo* SearchRecord(int p) const;

  std::unique_ptr<cltPersonInfo[]> records_;
  int count_ = 0;
};
