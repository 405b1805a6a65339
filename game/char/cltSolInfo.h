#pragma once
// One mercenary block of a person record: the hero in slot 0, the party in
// slots 1..8, summoned mercenaries in 9..11. A plain value record; the reset
// gives level 1, life 14, mana 11 and skill flags 1.
#include <cstddef>
#include <cstdint>

#include "game/item/cltItem.h"
#include "game/time/cltPeriod.h"

struct cltSolSkill {
  std::uint16_t unique = 0;
  std::uint8_t level = 0;
  std::uint8_t flag = 1;
};

// A 20-byte extra effect entry; the first word is its key (0 or less = none).
struct cltSolExtraEffect {
  std::int32_t key = 0;
  std::uint8_t rest[16] = {};
};

struct cltSolInfo {
  static constexpr int kNameLength = 24;
  static constexpr int kSkillCount = 5;
  static constexpr int kItemCount = 30;
  static constexpr int kExtraEffects = 5;
  // Experience never grows beyond this value.
  static constexpr std::int64_t kMaxExp = 4611670350400000000LL;

  std::int64_t unique = 0;
  std::int32_t kind = 0;  // 1..2199; 0 = empty block
  char16_t name[kNameLength] = {};
  std::int64_t exp = 0;
  std::int16_t level = 1;
  std::int16_t bookAllowance = 0;
  std::uint8_t value8 = 0;
  std::int32_t life = 0;
  std::int32_t mana = 0;
  cltSolSkill skills[kSkillCount];
  cltItem items[kItemCount];
  std::uint8_t slotByte = 0;
  std::uint32_t date = 0;
  // [0] carried; [1..4] the Str, Dex, Vit and Mag points.
  std::uint8_t statBytes[5] = {};
  cltPeriod leasePeriod;
  std::uint8_t leaseState = 0;  // 1 = on a limited period
  std::uint8_t value8b = 0;
  std::uint8_t localBytes[6] = {};  // not copied by CopyFrom
  // Bonuses: Vit, Str, guard, Mag rating, power, value A, Dex rating, one
  // carried value and the item-set value.
  std::int16_t bonus16[9] = {};
  std::int32_t blockType = 0;  // 0 ordinary, 1, 2
  // [0] the battlefield unit flag, [1] the battlefield penalty flag.
  std::uint8_t twoBytes[2] = {};
  std::int32_t vitBonus32 = 0;
  std::int32_t localValue = 0;  // the battlefield unit grade 0..12; not copied by CopyFrom
  std::int32_t bonus32[7] = {};
  std::int32_t powerBonus32[3] = {};
  std::int32_t extraCount[2] = {};
  cltSolExtraEffect extraEffects[2][kExtraEffects];

  // The size of one block on the wire.
  static constexpr std::size_t kWireSize = 1384;

  cltSolInfo() { Init(); }

  // Reads and writes the block in its wire layout (kWireSize bytes): unique
  // 0, kind 8, name 12, experience 64, level 72, skill points 74, added
  // points 76, life 80, mana 84, skills 88, items 108, bonus points and the
  // four state values 1076, lease period 1084, lease byte 1092, the bonuses
  // from 1100 and the extra effects from 1180.
  void ReadWire(const std::uint8_t* in);
  void WriteWire(std::uint8_t* out) const;

  // Zero-fills the block, then level 1, life 14, mana 11, skill flags 1,
  // cleared items and lease.
  void Init();
  // Every field of another block except the six local bytes and the local
  // value; the name with at most 23 characters.
  void CopyFrom(const cltSolInfo& other);
  void SetName(const char16_t* text);

  bool HasSkillUnique(int skillUnique) const;
  // The level byte of the first entry holding the unique; -1 when none.
  int FindPairValue5(int skillUnique) const;
  int CountSkills() const;

  // A negative experience is stored as 0.
  void SetExp(std::int64_t value);
  // Adds experience up to kMaxExp; 1 when the block is due a level-up.
  int AddExp(std::int64_t gain);

  // List 0 for kind 3, else list 1; no empty key, no fifth-plus entry, no
  // key twice.
  void AddExtraEffect(const cltSolExtraEffect& entry, int entryKind);

  // The block rules over the kind facts of CharServices.
  // 0..4 by block type, level and kind; 0 without a kind record.
  int GetGrade() const;
  int GetLevelCap(bool flag) const;
  bool IsAtLevelCap(const cltSolInfo* other, bool flag) const;
  // Skill 0 becomes the kind's basic magic at level 1 (book allowance 0).
  void SetBasicMagic();
  // -1 for classes without a second slot, else the count of item slot 1.
  int GetSecondSlotCount() const;

  bool IsLeaseState(int value) const { return leaseState == value; }
  bool IsAliveAndFree() const { return life > 0 && leaseState != 1; }
  // False without a game date, or when a leased block's period has run out.
  bool IsUsable() const;
};

// The level cap of a kind: 0 without a record, 120 for the hero attribute,
// 200 without attribute bit 1, else by grade (20, 50, 80, 100, 100 or 120,
// 120, the client's highest level).
int KindLevelCap(int kind, bool flag);
