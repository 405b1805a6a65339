// The table loaders of the melee and bow weapons: swords, spears, axes and
// bows. The four tables share one shape (the common columns, the stat
// bonuses, three flag columns, the hero column, the craft block, level,
// trade group, durability and equipment values, materials and help key);
// each loader binds its own column order into one row buffer, and one
// routine stores a row into its record.
#include <cstdint>
#include <vector>

#include "game/attack/AttackTypeTables.h"
#include "game/item/cltItemManager.h"
#include "game/item/cltItemTableReader.h"

namespace {

constexpr int kMaxDurability = 32767;     // durability is a 16-bit field of the item
constexpr int kMaxCraftLevel = 32767;     // so is the craft-skill level of the recipe
constexpr std::uint32_t kHeroRequirement = 0x2;
constexpr std::uint32_t kSecondTrueRequirement = 0x8;

// Every column any of the four tables has; a table binds the ones it has.
struct WeaponRow {
  std::int32_t flag2 = 0;
  char16_t classColumn[5][32] = {};
  std::int32_t statBonus1 = 0;
  std::int32_t statBonus2 = 0;
  std::int32_t statBonus4 = 0;
  std::int32_t statBonus3 = 0;
  std::int32_t equipStat3 = 0;
  char16_t magicSkill[60] = {};
  std::int32_t magicLevelKey = 0;
  std::int32_t magicBaseLevel = 0;
  std::int32_t magicGain = 0;
  std::int32_t flag4 = 0;
  std::int32_t flag10 = 0;
  std::int32_t flag400 = 0;
  char16_t hero[32] = {};
  char16_t secondTrue[32] = {};
  std::int32_t craftWork = 0;
  std::int32_t minLevel = 0;
  std::int32_t tradeGroup = 0;
  std::int32_t craftLevel = 0;
  std::int32_t craftValue2 = 0;
  std::int32_t durability = 0;
  std::int32_t equipStat1 = 0;
  std::int32_t equipStat2 = 0;
  char16_t attackTypeName[60] = {};
  std::int32_t weaponValue1 = 0;
  std::int32_t weaponValue2 = 0;
  std::int32_t periodDays = 0;
  std::int32_t unusedNumber = 0;
  std::int32_t equipPlainValue1 = 0;
  std::int32_t equipPlainValue2 = 0;
  std::int32_t craftUnit = 0;
  char16_t materials[128] = {};
  char16_t unusedText[128] = {};
  std::int32_t helpKey = 0;
};

// What sets the four loaders apart.
struct WeaponKind {
  int categoryCode = 0;
  int craftSkill = 0;
  int weaponValue1 = 0;  // 0: from the table's column
  int attackType = 0;    // 0: from the table's attack-type name column
  const char16_t* heroClass = nullptr;
  // The classes that may use the weapon when the hero column is not
  // "TRUE"; empty: the table's own class columns decide.
  std::vector<const char16_t*> classes;
  // The class of each class column, in column order.
  std::vector<const char16_t*> classColumns;
  bool hasMagic = false;
  bool hasSecondTrue = false;
  bool hasPeriod = false;
  bool hasWeaponValue2 = false;
  bool hasEquipStat3 = false;
  bool hasEquipPlainValue2 = false;
};

NDataColumn Int(std::int32_t& cell) { return {NDataColumn::kInt32, &cell, 4}; }
template <std::size_t N>
NDataColumn Text(char16_t (&cell)[N]) {
  return {NDataColumn::kWString, cell, static_cast<int>(sizeof(cell))};
}

std::uint64_t ClassMask(const std::vector<const char16_t*>& classes) {
  std::uint64_t mask = 0;
  for (const char16_t* code : classes) mask |= FindClassMask(code);
  return mask;
}

void LoadWeaponTable(cltItemManager& manager, const std::string& path, int type, const WeaponKind& kind,
                     WeaponRow& row, const std::vector<NDataColumn>& columns) {
  cltItemTableReader reader(manager);
  if (!reader.Open(path)) return;
  reader.Bind(columns);
  const std::uint64_t heroMask = FindClassMask(kind.heroClass);
  const std::uint64_t fixedMask = ClassMask(kind.classes);
  while (reader.NextRow()) {
    if (!reader.CheckCell(u"durability", row.durability, 0, kMaxDurability) ||
        !reader.CheckCell(u"craft level", row.craftLevel, 0, kMaxCraftLevel)) {
      continue;
    }
    const bool hero = cltItemTableReader::IsTrue(row.hero);
    std::uint32_t requirementFlags = hero ? kHeroRequirement : 0;
    if (kind.hasSecondTrue && cltItemTableReader::IsTrue(row.secondTrue)) requirementFlags |= kSecondTrueRequirement;

    cltItemTableReader::RowRecord record;
    record.type = type;
    record.categoryCode = kind.categoryCode;
    record.craft.craftWork = static_cast<std::uint32_t>(row.craftWork);
    record.craft.craftSkill = static_cast<std::int16_t>(kind.craftSkill);
    record.craft.craftSkillLevel = static_cast<std::int16_t>(row.craftLevel);
    record.craft.craftValue2 = static_cast<std::uint32_t>(row.craftValue2);
    record.requirement = cltItemRequirement::Make(row.minLevel, 0, 0, 0, 1, 1, 0, 0, requirementFlags, 0, 0);
    record.materials = row.materials;
    record.craftUnit = row.craftUnit;
    record.durability = row.durability;
    record.tradeGroup = row.tradeGroup;
    record.periodHours = kind.hasPeriod ? cltItemTableReader::DaysToHours(row.periodDays) : 0;
    cltItemInfo* info = reader.AddRow(record);
    if (info == nullptr) continue;

    if (hero) {
      info->AddUsableMask(heroMask);
    } else if (!kind.classColumns.empty()) {
      for (std::size_t i = 0; i < kind.classColumns.size(); ++i) {
        if (cltItemTableReader::IsTrue(row.classColumn[i])) info->AddUsableMask(FindClassMask(kind.classColumns[i]));
      }
    } else {
      info->AddUsableMask(fixedMask);
    }

    if (row.flag2 != 0) info->SetFlag(0x2 | 0x4000);
    if (row.flag4 != 0) {
      info->SetFlag(0x4);
    } else {
      info->ClearFlag(0x4);
    }
    if (row.flag10 != 0) info->SetFlag(0x10);
    if (row.flag400 != 0) info->SetFlag(0x400);

    info->statBonus1 = row.statBonus1;
    info->statBonus2 = row.statBonus2;
    info->statBonus3 = row.statBonus3;
    info->statBonus4 = row.statBonus4;
    if (kind.hasEquipStat3) info->equipStat3 = row.equipStat3;
    info->equipStat1 = row.equipStat1;
    info->equipStat2 = row.equipStat2;
    info->equipPlainValue1 = row.equipPlainValue1;
    if (kind.hasEquipPlainValue2) info->equipPlainValue2 = row.equipPlainValue2;
    info->weaponValue1 = kind.weaponValue1 != 0 ? kind.weaponValue1 : row.weaponValue1;
    if (kind.hasWeaponValue2) info->weaponValue2 = row.weaponValue2;
    if (kind.attackType != 0) {
      info->attackType = kind.attackType;
    } else {
      const int attackType = FindAttackType(row.attackTypeName);
      if (attackType > 0) info->attackType = attackType;
    }
    if (kind.hasMagic) {
      reader.SetGrantedMagic(*info, row.magicSkill, row.magicLevelKey, row.magicBaseLevel, row.magicGain);
    }
    info->helpTextKey = row.helpKey;
  }
}

}  // namespace

void cltItemManager::LoadSwordInfo(const std::string& path, int type) {
  static const WeaponKind kind{
      .categoryCode = 7, .craftSkill = 1, .weaponValue1 = 1, .attackType = 1, .heroClass = u"CLS_HEROSWD",
      .classes = {}, .classColumns = {u"CLS_HEROSWD", u"CLS_FENCER", u"CLS_COUNTERMAGI", u"CLS_DAME", u"CLS_PIRATE"},
      .hasMagic = true, .hasSecondTrue = true, .hasPeriod = true, .hasWeaponValue2 = false, .hasEquipStat3 = true,
      .hasEquipPlainValue2 = true};
  WeaponRow r;
  LoadWeaponTable(*this, path, type, kind, r,
                  {Int(r.flag2), Text(r.classColumn[0]), Text(r.classColumn[1]), Text(r.classColumn[2]),
                   Text(r.classColumn[3]), Text(r.classColumn[4]), Int(r.statBonus1), Int(r.statBonus2),
                   Int(r.statBonus4), Int(r.statBonus3), Int(r.equipStat3), Text(r.magicSkill),
                   Int(r.magicLevelKey), Int(r.magicBaseLevel), Int(r.magicGain), Int(r.flag4), Int(r.flag10),
                   Int(r.flag400), Text(r.hero), Text(r.secondTrue), Int(r.craftWork), Int(r.minLevel),
                   Int(r.tradeGroup), Int(r.craftLevel), Int(r.craftValue2), Int(r.durability),
                   Int(r.equipStat1), Int(r.equipStat2), Int(r.periodDays), Int(r.equipPlainValue1),
                   Int(r.equipPlainValue2), Int(r.craftUnit), Text(r.materials), Text(r.unusedText),
                   Int(r.helpKey)});
}

void cltItemManager::LoadSpearInfo(const std::string& path, int type) {
  static const WeaponKind kind{
      .categoryCode = 7, .craftSkill = 2, .weaponValue1 = 1, .attackType = 2, .heroClass = u"CLS_HEROSPR",
      .classes = {u"CLS_LANCER", u"CLS_SPARTAN", u"CLS_HEROSPR"}, .classColumns = {}, .hasMagic = false,
      .hasSecondTrue = false, .hasPeriod = false, .hasWeaponValue2 = false, .hasEquipStat3 = false,
      .hasEquipPlainValue2 = false};
  WeaponRow r;
  // Column 25 stands where the other tables keep the period; spears have
  // none, the cell is read and not used.
  LoadWeaponTable(*this, path, type, kind, r,
                  {Int(r.flag2), Int(r.statBonus1), Int(r.statBonus2), Int(r.statBonus4), Int(r.statBonus3),
                   Int(r.flag4), Int(r.flag10), Int(r.flag400), Text(r.hero), Int(r.craftWork), Int(r.minLevel),
                   Int(r.tradeGroup), Int(r.craftLevel), Int(r.craftValue2), Int(r.durability), Int(r.equipStat1),
                   Int(r.equipStat2), Int(r.unusedNumber), Int(r.equipPlainValue1), Int(r.craftUnit),
                   Text(r.materials), Text(r.unusedText), Int(r.helpKey)});
}

void cltItemManager::LoadAxeInfo(const std::string& path, int type) {
  static const WeaponKind kind{
      .categoryCode = 12, .craftSkill = 3, .weaponValue1 = 1, .attackType = 3, .heroClass = u"CLS_HEROAXE",
      .classes = {u"CLS_AXEMAN", u"CLS_BEASTMASTER", u"CLS_AXEEXPERT", u"CLS_DRUIDES", u"CLS_HEROAXE"},
      .classColumns = {}, .hasMagic = false, .hasSecondTrue = true, .hasPeriod = true, .hasWeaponValue2 = true,
      .hasEquipStat3 = false, .hasEquipPlainValue2 = false};
  WeaponRow r;
  LoadWeaponTable(*this, path, type, kind, r,
                  {Int(r.flag2), Int(r.statBonus1), Int(r.statBonus2), Int(r.statBonus4), Int(r.statBonus3),
                   Int(r.flag4), Int(r.flag10), Int(r.flag400), Text(r.hero), Text(r.secondTrue), Int(r.craftWork),
                   Int(r.minLevel), Int(r.tradeGroup), Int(r.craftLevel), Int(r.craftValue2), Int(r.durability),
                   Int(r.equipStat1), Int(r.equipStat2), Int(r.weaponValue2), Int(r.periodDays),
                   Int(r.equipPlainValue1), Int(r.craftUnit), Text(r.materials), Text(r.unusedText),
                   Int(r.helpKey)});
}

void cltItemManager::LoadBowInfo(const std::string& path, int type) {
  static const WeaponKind kind{
      .categoryCode = 2, .craftSkill = 4, .weaponValue1 = 0, .attackType = 0, .heroClass = u"CLS_HEROBOW",
      .classes = {u"CLS_ARCHER", u"CLS_PROPHET", u"CLS_BOWEXPERT", u"CLS_HWARANG", u"CLS_HIMIKO", u"CLS_HEROBOW"},
      .classColumns = {}, .hasMagic = true, .hasSecondTrue = false, .hasPeriod = true, .hasWeaponValue2 = true,
      .hasEquipStat3 = false, .hasEquipPlainValue2 = false};
  WeaponRow r;
  LoadWeaponTable(*this, path, type, kind, r,
                  {Int(r.flag2), Int(r.statBonus1), Int(r.statBonus2), Int(r.statBonus4), Int(r.statBonus3),
                   Int(r.flag4), Int(r.flag10), Int(r.flag400), Text(r.hero), Int(r.craftWork), Int(r.minLevel),
                   Int(r.tradeGroup), Int(r.craftLevel), Int(r.craftValue2), Int(r.durability), Int(r.equipStat1),
                   Int(r.equipStat2), Text(r.attackTypeName), Int(r.weaponValue1), Int(r.weaponValue2),
                   Text(r.magicSkill), Int(r.magicLevelKey), Int(r.magicBaseLevel), Int(r.magicGain),
                   Int(r.periodDays), Int(r.equipPlainValue1), Int(r.craftUnit), Text(r.materials),
                   Text(r.unusedText), Int(r.helpKey)});
}
