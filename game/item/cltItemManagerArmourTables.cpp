// The tables of worn equipment and accessories: armour, helmets, gloves,
// trousers, shields, orbs, boots, rings, earrings and bracelets. Each is a
// column layout read by the common loading procedure.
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
constexpr std::uint32_t kClothes = 0x20;
constexpr std::uint32_t kAccessoryRequirement = 0x4;  // earrings and bracelets

// Armour, gloves and trousers (and boots, which add one value); the unused
// column after the model code is the layout's armour gap.
constexpr cltItemColumn kArmourColumns[] = {Text(K::kMapCode, 32),
                                            Flag(kCraftable),
                                            Field(&I::statBonus1),
                                            Field(&I::statBonus2),
                                            Field(&I::statBonus4),
                                            Field(&I::statBonus3),
                                            FlagSetClear(0x4),
                                            Flag(0x10),
                                            Flag(0x400),
                                            Of(K::kCraftWork),
                                            Requirement(&R::minLevel),
                                            Of(K::kTradeGroup),
                                            Of(K::kCraftLevel),
                                            Of(K::kCraftValue2),
                                            Field(&I::equipStat3),
                                            Text(K::kJobTypeName, 128),
                                            Of(K::kPeriodDays),
                                            Of(K::kDurability),
                                            Field(&I::equipPlainValue1),
                                            Of(K::kCraftUnit),
                                            Field(&I::armourValue),
                                            Text(K::kMaterials, 256),
                                            UnusedText(256),
                                            Field(&I::helpTextKey)};

constexpr cltItemColumn kHelmetColumns[] = {Flag(kClothes, 0x10000),
                                            Text(K::kMapCode, 32),
                                            Flag(kCraftable),
                                            Field(&I::statBonus1),
                                            Field(&I::statBonus2),
                                            Field(&I::statBonus4),
                                            Field(&I::statBonus3),
                                            FlagSetClear(0x4),
                                            Flag(0x10),
                                            Flag(0x400),
                                            Field(&I::helmetValue),
                                            Of(K::kCraftWork),
                                            Requirement(&R::minLevel),
                                            Of(K::kTradeGroup),
                                            Of(K::kCraftLevel),
                                            Of(K::kCraftValue2),
                                            Field(&I::equipStat3),
                                            Text(K::kJobTypeName, 128),
                                            Of(K::kPeriodDays),
                                            Of(K::kDurability),
                                            Field(&I::equipPlainValue1),
                                            Of(K::kCraftUnit),
                                            Field(&I::armourValue),
                                            Text(K::kMaterials, 256),
                                            UnusedText(256),
                                            Field(&I::helpTextKey)};

// Shields and orbs.
constexpr cltItemColumn kOffHandColumns[] = {Flag(kCraftable),
                                             Field(&I::statBonus1),
                                             Field(&I::statBonus2),
                                             Field(&I::statBonus4),
                                             Field(&I::statBonus3),
                                             FlagSetClear(0x4),
                                             Flag(0x10),
                                             Flag(0x400),
                                             Of(K::kCraftWork),
                                             Requirement(&R::minLevel),
                                             Of(K::kTradeGroup),
                                             Of(K::kCraftLevel),
                                             Of(K::kCraftValue2),
                                             Field(&I::equipStat3),
                                             Of(K::kPeriodDays),
                                             Of(K::kDurability),
                                             Field(&I::equipPlainValue1),
                                             Of(K::kCraftUnit),
                                             Field(&I::armourValue),
                                             Text(K::kMaterials, 256),
                                             UnusedText(256),
                                             Field(&I::helpTextKey)};

constexpr cltItemColumn kBootsColumns[] = {Text(K::kMapCode, 32),
                                           Flag(kCraftable),
                                           Field(&I::statBonus1),
                                           Field(&I::statBonus2),
                                           Field(&I::statBonus4),
                                           Field(&I::statBonus3),
                                           FlagSetClear(0x4),
                                           Flag(0x10),
                                           Flag(0x400),
                                           Of(K::kCraftWork),
                                           Requirement(&R::minLevel),
                                           Of(K::kTradeGroup),
                                           Of(K::kCraftLevel),
                                           Of(K::kCraftValue2),
                                           Field(&I::equipStat3),
                                           Text(K::kJobTypeName, 128),
                                           Field(&I::bootsRideValue),
                                           Of(K::kPeriodDays),
                                           Of(K::kDurability),
                                           Field(&I::equipPlainValue1),
                                           Of(K::kCraftUnit),
                                           Field(&I::armourValue),
                                           Text(K::kMaterials, 256),
                                           UnusedText(256),
                                           Field(&I::helpTextKey)};

constexpr cltItemColumn kRingColumns[] = {Flag(kCraftable),
                                          Field(&I::statBonus1),
                                          Field(&I::statBonus2),
                                          Field(&I::statBonus4),
                                          Field(&I::statBonus3),
                                          Field(&I::equipStat1),
                                          Field(&I::equipStat2),
                                          EquipValue(1),
                                          EquipValue(2),
                                          EquipValue(3),
                                          EquipValue(4),
                                          EquipValue(5),
                                          EquipValue(6),
                                          EquipValue(7),
                                          EquipValue(15),
                                          FlagSetClear(0x4),
                                          Flag(0x10),
                                          Flag(0x400),
                                          Of(K::kCraftWork),
                                          Requirement(&R::minLevel),
                                          Of(K::kTradeGroup),
                                          TrueRequirement(0x2),
                                          Of(K::kCraftLevel),
                                          Of(K::kCraftValue2),
                                          Unused(),
                                          Field(&I::equipStat3),
                                          Of(K::kPeriodDays),
                                          Field(&I::armourValue),
                                          Field(&I::equipPlainValue1),
                                          Of(K::kCraftUnit),
                                          Text(K::kMaterials, 256),
                                          UnusedText(256),
                                          Field(&I::helpTextKey)};

// Earrings and bracelets.
constexpr cltItemColumn kJewelColumns[] = {Flag(kCraftable),
                                           Field(&I::accessoryValue3),
                                           Field(&I::statBonus1),
                                           Field(&I::statBonus2),
                                           Field(&I::statBonus4),
                                           Field(&I::statBonus3),
                                           Field(&I::equipStat1),
                                           Field(&I::equipStat2),
                                           EquipValue(15),
                                           Field(&I::equipPlainValue2),
                                           Field(&I::accessoryValue2),
                                           Field(&I::accessoryValue1),
                                           FlagSetClear(0x4),
                                           Flag(0x10),
                                           Flag(0x400),
                                           Of(K::kCraftWork),
                                           Requirement(&R::minLevel),
                                           Of(K::kTradeGroup),
                                           Of(K::kCraftLevel),
                                           Of(K::kCraftValue2),
                                           Of(K::kDurability),
                                           Field(&I::equipStat3),
                                           Text(K::kJobTypeName, 64),
                                           Of(K::kPeriodDays),
                                           Field(&I::armourValue),
                                           Field(&I::equipPlainValue1),
                                           Of(K::kCraftUnit),
                                           Text(K::kMaterials, 256),
                                           Field(&I::helpTextKey)};

constexpr const char16_t* kShieldClasses[] = {u"CLS_FENCER", u"CLS_DAME", u"CLS_SPARTAN", u"CLS_HEROSWD"};
constexpr const char16_t* kOrbClasses[] = {u"CLS_MONK",     u"CLS_MIKO",   u"CLS_WITCH",  u"CLS_RAINMAKER",
                                           u"CLS_PRINCESS", u"CLS_ORACLE", u"CLS_HEROSTF"};

}  // namespace

const cltItemTableLayout kArmorTableLayout{.categoryCode = 3,
                                           .craftSkill = 9,
                                           .armourGap = true,
                                           .constantFlags = kClothes,
                                           .columns = kArmourColumns};
const cltItemTableLayout kHelmetTableLayout{
    .categoryCode = 6, .craftSkill = 8, .armourGap = true, .columns = kHelmetColumns};
const cltItemTableLayout kGloveTableLayout{.categoryCode = 13,
                                           .craftSkill = 11,
                                           .armourGap = true,
                                           .constantFlags = kClothes,
                                           .columns = kArmourColumns};
const cltItemTableLayout kPantsTableLayout{.categoryCode = 13,
                                           .craftSkill = 10,
                                           .armourGap = true,
                                           .constantFlags = kClothes,
                                           .columns = kArmourColumns};
const cltItemTableLayout kShieldTableLayout{
    .categoryCode = 25, .craftSkill = 13, .fixedClasses = kShieldClasses, .columns = kOffHandColumns};
const cltItemTableLayout kOrbTableLayout{
    .categoryCode = 31, .craftSkill = 14, .fixedClasses = kOrbClasses, .columns = kOffHandColumns};
const cltItemTableLayout kBootsTableLayout{.categoryCode = 13,
                                           .craftSkill = 12,
                                           .armourGap = true,
                                           .constantFlags = kClothes,
                                           .columns = kBootsColumns};
const cltItemTableLayout kRingTableLayout{.categoryCode = 23, .craftSkill = 20, .columns = kRingColumns};
const cltItemTableLayout kEarRingTableLayout{.categoryCode = 23,
                                             .craftSkill = 20,
                                             .constantRequirementFlags = kAccessoryRequirement,
                                             .columns = kJewelColumns};
const cltItemTableLayout kBraceletTableLayout{.categoryCode = 23,
                                              .craftSkill = 20,
                                              .constantRequirementFlags = kAccessoryRequirement,
                                              .columns = kJewelColumns};

void cltItemManager::LoadArmorInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kArmorTableLayout);
}
void cltItemManager::LoadHelmetInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kHelmetTableLayout);
}
void cltItemManager::LoadGloveInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kGloveTableLayout);
}
void cltItemManager::LoadPantsInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kPantsTableLayout);
}
void cltItemManager::LoadShieldInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kShieldTableLayout);
}
void cltItemManager::LoadOrbInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kOrbTableLayout);
}
void cltItemManager::LoadBootsInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kBootsTableLayout);
}
void cltItemManager::LoadRingInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kRingTableLayout);
}
void cltItemManager::LoadEarRingInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kEarRingTableLayout);
}
void cltItemManager::LoadBraceletInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kBraceletTableLayout);
}
