#pragma once
// One item instance: a 32-byte value record, copied whole, compared field
// by field and cleared in place. Read and written field by field in the
// 32-byte little-endian layout that server messages and stored data use.
// The item's fixed data lives in the item manager's record of its unique;
// the instance carries only what differs from one piece to the next.
#include <cstdint>

class cltItemManager;
class cltGameDate;

struct cltItem {
  static constexpr int kRecordSize = 32;
  static constexpr int kMaxCount = 10000;
  static constexpr std::uint8_t kEnchantBias = 5;
  // The marker state that puts the Interface text 2817 before the name.
  static constexpr std::uint8_t kMarkerSealed = 3;

  std::int16_t unique = 0;         // 1..29999; 0 = empty slot
  std::int16_t count = 0;          // 0..10000 when set through SetCount
  std::uint32_t instanceData = 0;  // carried, not interpreted
  std::int16_t variant = 0;        // 0..19 for house items
  std::int16_t subValue = 0;
  std::int32_t expiryStart = 0;         // game-clock hour number
  std::int32_t expiryHours = 0;         // 0 or less = unlimited
  std::uint8_t grade = 0;               // 0 none, 1..4
  std::uint8_t enchant = kEnchantBias;  // enchant level + 5
  std::int16_t durability = 0;
  std::int16_t maxDurability = 0;  // 0 = no durability
  std::uint8_t marker = 0;
  std::uint8_t reserved27[2] = {};  // carried, not interpreted
  std::uint8_t kitState = 0;
  std::uint8_t reserved30[2] = {};  // carried, not interpreted

  // All fields 0, then enchant 5 and marker 0.
  void Clear();
  // Clears the expiry pair, then Clear.
  void Reset();
  // Clear, then the unique with count 1.
  void Init(int unique);
  // Init, then the marker and both durabilities.
  void InitWithDurability(int unique, int durability, int marker);
  // Clear, then the unique, count and instance data of the other piece.
  void CopyBasic(const cltItem& other);
  // Stores the count clamped to 0..10000.
  void SetCount(int value);
  // Adds to the count, cut at 10000 (no lower limit); the new count.
  int AddCount(int value);
  int GetEnchantLevel() const { return static_cast<int>(enchant) - kEnchantBias; }
  void SetEnchantLevel(int level);
  std::uint8_t GetEnchantByte() const { return enchant; }
  bool IsEmpty() const { return unique == 0; }
  bool IsBroken() const { return maxDurability != 0 && durability == 0; }
  bool PeriodEquals(const cltItem& other) const {
    return expiryStart == other.expiryStart && expiryHours == other.expiryHours;
  }
  // False without a clock, or when a positive period ended before the
  // clock's current hour.
  bool IsNotExpired(const cltGameDate* clock) const;

  // Reading through the item manager.
  int GetTypeIndex(const cltItemManager& manager) const;
  std::uint32_t GetTypeFlags(const cltItemManager& manager) const;
  // True for an empty piece and for a registered item whose type stacks.
  bool IsPlainKind(const cltItemManager& manager) const;
  const char16_t* GetName(const cltItemManager& manager) const;
  // "+N " / "-N ", the sealed prefix, the name and the grade suffix, cut at
  // 63 characters (out holds 64); false when the item has no record.
  bool GetDisplayName(const cltItemManager& manager, char16_t* out) const;
  // The display name followed by the count text (out holds 512).
  bool GetDisplayNameWithCount(const cltItemManager& manager, char16_t* out) const;
  static bool IsVariantType(int type) { return type >= 60 && type <= 64; }

  // Comparing and stacking.
  bool IsSameItem(const cltItemManager& manager, const cltItem* other, bool compareCount, bool atLeast) const;
  bool IsSameAsBasicCopy(const cltItemManager& manager, const cltItem* other, bool compareCount,
                         bool atLeast) const;
  // Takes the item into this slot: a full copy into an empty slot, its count
  // into a plain stack of the same unique below 10000.
  bool AddToStack(const cltItemManager& manager, const cltItem& item);

  // Values of this piece: the record's field scaled by the enchant level
  // (capped at `cap` levels when cap > 0); 0 for an empty, unknown or broken
  // piece. `reduced` selects the reduced bonus table.
  int GetStatBonus1(const cltItemManager& m, int cap, int reduced) const;
  int GetStatBonus2(const cltItemManager& m, int cap, int reduced) const;
  int GetStatBonus3(const cltItemManager& m, int cap, int reduced) const;
  int GetStatBonus4(const cltItemManager& m, int cap, int reduced) const;
  int GetEquipStat1(const cltItemManager& m, int cap, int reduced) const;
  int GetEquipStat2(const cltItemManager& m, int cap, int reduced) const;
  int GetEquipStat3(const cltItemManager& m, int cap, int reduced) const;
  // equipValue1..14 by number.
  int GetEquipValue(const cltItemManager& m, int number, int cap, int reduced) const;
  // equipValue15: no bonus on NECK and EARRING items.
  int GetEquipValue15(const cltItemManager& m, int cap, int reduced) const;
  int GetAccessoryValue1(const cltItemManager& m) const;  // at level 0
  // Plain reads: 0 for a broken piece, except equipPlainValue1.
  int GetEquipPlainValue1(const cltItemManager& m) const;
  int GetEquipPlainValue2(const cltItemManager& m) const;
  int GetFoodValue1(const cltItemManager& m) const;
  int GetFoodValue2(const cltItemManager& m) const;
  int GetAccessoryValue2(const cltItemManager& m) const;
  int GetJobTypeRule(const cltItemManager& m) const;
  int GetAttackType(const cltItemManager& m) const;
  int GetWeaponValue1(const cltItemManager& m) const;

  // The enchant bonus rule: levels 1..10 scale the value by the normal or
  // the reduced percentage (integer division towards zero); any other byte
  // leaves it unchanged.
  static int EnchantBonus(int value, int enchantByte, int reduced);

  void Write(std::uint8_t out[kRecordSize]) const;
  void Read(const std::uint8_t in[kRecordSize]);
};

// Copies the whole record when the source is not null; the destination, or
// null for a null source.
cltItem* CopyItem32(cltItem* destination, const cltItem* source);
