// The tables of the weapons: swords, spears, axes, bows, staves, guns,
// cannons and machines. Each is a column layout read by the common loading
// procedure.
#include <cstdint>

#include "game/item/ItemTableLayouts.h"
#include "game/item/cltItemManager.h"
#include "game/item/cltItemTableLoader.h"

namespace {

using namespace itemcol;
using K = cltItemColumn;
using I = cltItemInfo;
using R = cltItemRequirement;

constexpr std::uint32_t kCraftable = 0x2 | 0x4000;  // set together by one column of every table
constexpr std::uint32_t kSecondTrue = 0x8;          // requirement flag of the second "TRUE" column

constexpr cltItemColumn kSwordColumns[] = {Flag(kCraftable),
                                           Class(u"CLS_HEROSWD"),
                                           Class(u"CLS_FENCER"),
                                           Class(u"CLS_COUNTERMAGI"),
                                           Class(u"CLS_DAME"),
                                           Class(u"CLS_PIRATE"),
                                           Field(&I::statBonus1),
                                           Field(&I::statBonus2),
                                           Field(&I::statBonus4),
                                           Field(&I::statBonus3),
                                           Field(&I::equipStat3),
                                           Text(K::kMagicSkill, 120),
                                           Of(K::kMagicLevelKey),
                                           Of(K::kMagicBaseLevel),
                                           Of(K::kMagicGain),
                                           FlagSetClear(0x4),
                                           Flag(0x10),
                                           Flag(0x400),
                                           Hero(),
                                           TrueRequirement(kSecondTrue),
                                           Of(K::kCraftWork),
                                           Requirement(&R::minLevel),
                                           Of(K::kTradeGroup),
                                           Of(K::kCraftLevel),
                                           Of(K::kCraftValue2),
                                           Of(K::kDurability),
                                           Field(&I::equipStat1),
                                           Field(&I::equipStat2),
                                           Of(K::kPeriodDays),
                                           Field(&I::equipPlainValue1),
                                           Field(&I::equipPlainValue2),
                                           Of(K::kCraftUnit),
                                           Text(K::kMaterials, 256),
                                           UnusedText(256),
                                           Field(&I::helpTextKey)};

// Column 25 stands where the other tables keep the period; spears have none.
constexpr cltItemColumn kSpearColumns[] = {Flag(kCraftable),
                                           Field(&I::statBonus1),
                                           Field(&I::statBonus2),
                                           Field(&I::statBonus4),
                                           Field(&I::statBonus3),
                                           FlagSetClear(0x4),
                                           Flag(0x10),
                                           Flag(0x400),
                                           Hero(),
                                           Of(K::kCraftWork),
                                           Requirement(&R::minLevel),
                                           Of(K::kTradeGroup),
                                           Of(K::kCraftLevel),
                                           Of(K::kCraftValue2),
                                           Of(K::kDurability),
                                           Field(&I::equipStat1),
                                           Field(&I::equipStat2),
                                           Unused(),
                                           Field(&I::equipPlainValue1),
                                           Of(K::kCraftUnit),
                                           Text(K::kMaterials, 256),
                                           UnusedText(256),
                                           Field(&I::helpTextKey)};

constexpr cltItemColumn kAxeColumns[] = {Flag(kCraftable),
                                         Field(&I::statBonus1),
                                         Field(&I::statBonus2),
                                         Field(&I::statBonus4),
                                         Field(&I::statBonus3),
                                         FlagSetClear(0x4),
                                         Flag(0x10),
                                         Flag(0x400),
                                         Hero(),
                                         TrueRequirement(kSecondTrue),
                                         Of(K::kCraftWork),
                                         Requirement(&R::minLevel),
                                         Of(K::kTradeGroup),
                                         Of(K::kCraftLevel),
                                         Of(K::kCraftValue2),
                                         Of(K::kDurability),
                                         Field(&I::equipStat1),
                                         Field(&I::equipStat2),
                                         Field(&I::weaponValue2),
                                         Of(K::kPeriodDays),
                                         Field(&I::equipPlainValue1),
                                         Of(K::kCraftUnit),
                                         Text(K::kMaterials, 256),
                                         UnusedText(256),
                                         Field(&I::helpTextKey)};

constexpr cltItemColumn kBowColumns[] = {Flag(kCraftable),
                                         Field(&I::statBonus1),
                                         Field(&I::statBonus2),
                                         Field(&I::statBonus4),
                                         Field(&I::statBonus3),
                                         FlagSetClear(0x4),
                                         Flag(0x10),
                                         Flag(0x400),
                                         Hero(),
                                         Of(K::kCraftWork),
                                         Requirement(&R::minLevel),
                                         Of(K::kTradeGroup),
                                         Of(K::kCraftLevel),
                                         Of(K::kCraftValue2),
                                         Of(K::kDurability),
                                         Field(&I::equipStat1),
                                         Field(&I::equipStat2),
                                         Text(K::kAttackTypeName, 120),
                                         Field(&I::weaponValue1),
                                         Field(&I::weaponValue2),
                                         Text(K::kMagicSkill, 120),
                                         Of(K::kMagicLevelKey),
                                         Of(K::kMagicBaseLevel),
                                         Of(K::kMagicGain),
                                         Of(K::kPeriodDays),
                                         Field(&I::equipPlainValue1),
                                         Of(K::kCraftUnit),
                                         Text(K::kMaterials, 256),
                                         UnusedText(256),
                                         Field(&I::helpTextKey)};

constexpr cltItemColumn kStaffColumns[] = {Flag(kCraftable),
                                           Class(u"CLS_HEROSTF"),
                                           Class(u"CLS_MONK"),
                                           Class(u"CLS_MIKO"),
                                           Class(u"CLS_WITCH"),
                                           Class(u"CLS_PRINCESS"),
                                           Class(u"CLS_ORACLE"),
                                           Class(u"CLS_RAINMAKER"),
                                           Field(&I::statBonus1),
                                           Field(&I::statBonus2),
                                           Field(&I::statBonus4),
                                           Field(&I::statBonus3),
                                           Field(&I::equipStat3),
                                           Text(K::kMagicSkill, 120),
                                           Of(K::kMagicLevelKey),
                                           Of(K::kMagicBaseLevel),
                                           Of(K::kMagicGain),
                                           FlagSetClear(0x4),
                                           Flag(0x10),
                                           Flag(0x400),
                                           Hero(),
                                           TrueRequirement(kSecondTrue),
                                           Of(K::kCraftWork),
                                           Requirement(&R::minLevel),
                                           Of(K::kTradeGroup),
                                           Of(K::kCraftLevel),
                                           Of(K::kCraftValue2),
                                           Of(K::kDurability),
                                           Field(&I::equipStat1),
                                           Field(&I::equipStat2),
                                           Text(K::kAttackTypeName, 120),
                                           Field(&I::weaponValue1),
                                           Of(K::kPeriodDays),
                                           Field(&I::equipPlainValue1),
                                           Of(K::kCraftUnit),
                                           Text(K::kMaterials, 256),
                                           UnusedText(256),
                                           Field(&I::helpTextKey)};

// Guns and cannons: the same columns, with the granted magic in guns only.
constexpr cltItemColumn kGunColumns[] = {Flag(kCraftable),
                                         Field(&I::statBonus1),
                                         Field(&I::statBonus2),
                                         Field(&I::statBonus4),
                                         Field(&I::statBonus3),
                                         EquipValue(8),
                                         EquipValue(9),
                                         EquipValue(10),
                                         EquipValue(11),
                                         EquipValue(12),
                                         EquipValue(13),
                                         EquipValue(14),
                                         Text(K::kMagicSkill, 120),
                                         Of(K::kMagicLevelKey),
                                         Of(K::kMagicBaseLevel),
                                         Of(K::kMagicGain),
                                         FlagSetClear(0x4),
                                         Flag(0x10),
                                         Flag(0x400),
                                         Hero(),
                                         Of(K::kCraftWork),
                                         Requirement(&R::minLevel),
                                         Of(K::kTradeGroup),
                                         Of(K::kCraftLevel),
                                         Of(K::kCraftValue2),
                                         Of(K::kDurability),
                                         Field(&I::equipStat1),
                                         Field(&I::equipStat2),
                                         Text(K::kAttackTypeName, 120),
                                         Field(&I::weaponValue1),
                                         Field(&I::weaponValue2),
                                         Of(K::kPeriodDays),
                                         Field(&I::equipPlainValue1),
                                         Of(K::kCraftUnit),
                                         Text(K::kMaterials, 256),
                                         UnusedText(256),
                                         Field(&I::helpTextKey)};

constexpr cltItemColumn kCannonColumns[] = {Flag(kCraftable),
                                            Field(&I::statBonus1),
                                            Field(&I::statBonus2),
                                            Field(&I::statBonus4),
                                            Field(&I::statBonus3),
                                            EquipValue(8),
                                            EquipValue(9),
                                            EquipValue(10),
                                            EquipValue(11),
                                            EquipValue(12),
                                            EquipValue(13),
                                            EquipValue(14),
                                            FlagSetClear(0x4),
                                            Flag(0x10),
                                            Flag(0x400),
                                            Hero(),
                                            Of(K::kCraftWork),
                                            Requirement(&R::minLevel),
                                            Of(K::kTradeGroup),
                                            Of(K::kCraftLevel),
                                            Of(K::kCraftValue2),
                                            Of(K::kDurability),
                                            Field(&I::equipStat1),
                                            Field(&I::equipStat2),
                                            Text(K::kAttackTypeName, 120),
                                            Field(&I::weaponValue1),
                                            Field(&I::weaponValue2),
                                            Of(K::kPeriodDays),
                                            Field(&I::equipPlainValue1),
                                            Of(K::kCraftUnit),
                                            Text(K::kMaterials, 256),
                                            UnusedText(256),
                                            Field(&I::helpTextKey)};

// Machines: no durability, period, trade group or class columns.
constexpr cltItemColumn kMechColumns[] = {Field(&I::summonKind),
                                          Flag(kCraftable),
                                          FlagSetClear(0x4),
                                          Flag(0x10),
                                          Of(K::kCraftWork),
                                          Requirement(&R::minLevel),
                                          Text(K::kJobTypeName, 128),
                                          Field(&I::equipStat1),
                                          Field(&I::equipStat2),
                                          Field(&I::miscValue2),
                                          Text(K::kMagicSkill, 120),
                                          Of(K::kMagicLevelKey),
                                          Of(K::kMagicBaseLevel),
                                          Of(K::kMagicGain),
                                          Text(K::kRequirementSkill, 256),
                                          Requirement(&R::reqSkillLevel),
                                          Of(K::kCraftLevel),
                                          Of(K::kCraftUnit),
                                          Text(K::kMaterials, 512),
                                          UnusedText(256),
                                          Field(&I::helpTextKey)};

constexpr const char16_t* kSpearClasses[] = {u"CLS_LANCER", u"CLS_SPARTAN", u"CLS_HEROSPR"};
constexpr const char16_t* kAxeClasses[] = {u"CLS_AXEMAN", u"CLS_BEASTMASTER", u"CLS_AXEEXPERT",
                                           u"CLS_DRUIDES", u"CLS_HEROAXE"};
constexpr const char16_t* kBowClasses[] = {u"CLS_ARCHER",  u"CLS_PROPHET", u"CLS_BOWEXPERT",
                                           u"CLS_HWARANG", u"CLS_HIMIKO",  u"CLS_HEROBOW"};
constexpr const char16_t* kGunClasses[] = {u"CLS_GUNNER", u"CLS_INVENTOR", u"CLS_JANISSARY", u"CLS_HEROGUN"};
constexpr const char16_t* kCannonClasses[] = {u"CLS_ARTLY", u"CLS_BIGARTLY", u"CLS_HEROCAN"};
constexpr const char16_t* kMechClasses[] = {u"CLS_INVENTOR"};

}  // namespace

const cltItemTableLayout kSwordTableLayout{.categoryCode = 7,
                                           .craftSkill = 1,
                                           .heroClass = u"CLS_HEROSWD",
                                           .constants =
                                               [](cltItemInfo& info) {
                                                 info.weaponValue1 = 1;
                                                 info.attackType = 1;
                                               },
                                           .columns = kSwordColumns};
const cltItemTableLayout kSpearTableLayout{.categoryCode = 7,
                                           .craftSkill = 2,
                                           .heroClass = u"CLS_HEROSPR",
                                           .fixedClasses = kSpearClasses,
                                           .constants =
                                               [](cltItemInfo& info) {
                                                 info.weaponValue1 = 1;
                                                 info.attackType = 2;
                                               },
                                           .columns = kSpearColumns};
const cltItemTableLayout kAxeTableLayout{.categoryCode = 12,
                                         .craftSkill = 3,
                                         .heroClass = u"CLS_HEROAXE",
                                         .fixedClasses = kAxeClasses,
                                         .constants =
                                             [](cltItemInfo& info) {
                                               info.weaponValue1 = 1;
                                               info.attackType = 3;
                                             },
                                         .columns = kAxeColumns};
const cltItemTableLayout kBowTableLayout{.categoryCode = 2,
                                         .craftSkill = 4,
                                         .heroClass = u"CLS_HEROBOW",
                                         .fixedClasses = kBowClasses,
                                         .columns = kBowColumns};

const cltItemTableLayout kStaffTableLayout{
    .categoryCode = 18, .craftSkill = 7, .heroClass = u"CLS_HEROSTF", .columns = kStaffColumns};
const cltItemTableLayout kGunTableLayout{.categoryCode = 15,
                                         .craftSkill = 5,
                                         .heroClass = u"CLS_HEROGUN",
                                         .fixedClasses = kGunClasses,
                                         .columns = kGunColumns};
const cltItemTableLayout kCannonTableLayout{.categoryCode = 15,
                                            .craftSkill = 6,
                                            .heroClass = u"CLS_HEROCAN",
                                            .fixedClasses = kCannonClasses,
                                            .columns = kCannonColumns};
const cltItemTableLayout kMechTableLayout{
    .categoryCode = 15, .craftSkill = 21, .fixedClasses = kMechClasses, .columns = kMechColumns};

void cltItemManager::LoadSwordInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kSwordTableLayout);
}
void cltItemManager::LoadSpearInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kSpearTableLayout);
}
void cltItemManager::LoadAxeInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kAxeTableLayout);
}
void cltItemManager::LoadBowInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kBowTableLayout);
}
void cltItemManager::LoadStaffInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kStaffTableLayout);
}
void cltItemManager::LoadGunInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kGunTableLayout);
}
void cltItemManager::LoadCannonInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kCannonTableLayout);
}
void cltItemManager::LoadMechInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kMechTableLayout);
}
