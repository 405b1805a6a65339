// The tables of caps, decorations, dresses and necklaces. Each is a column
// layout read by the common loading procedure; the three costume tables
// give every row a link entry of their type.
#include <cstdint>

#include "game/item/ItemTableLayouts.h"
#include "game/item/cltItemManager.h"
#include "game/item/cltItemTableLoader.h"

namespace {

using namespace itemcol;
using K = cltItemColumn;
using I = cltItemInfo;
using R = cltItemRequirement;

constexpr std::uint32_t kCraftable = 0x2 | 0x4000;
constexpr std::uint32_t kCostumeRequirement = 0x2;

constexpr cltItemColumn kCapColumns[] = {Flag(0x20, 0x10000),      Text(K::kMapCode, 32),
                                         Flag(kCraftable),         Text(K::kUseName, 64),
                                         Text(K::kUseSubName, 64), Field(&I::accessoryValue3),
                                         Of(K::kLinkBit),          Of(K::kLinkValue),
                                         Field(&I::statBonus1),    Field(&I::statBonus2),
                                         Field(&I::statBonus4),    Field(&I::statBonus3),
                                         FlagSetClear(0x4),        Flag(0x10),
                                         Of(K::kCraftWork),        Requirement(&R::minLevel),
                                         Of(K::kCraftUnit),        Text(K::kMaterials, 256),
                                         Of(K::kPeriodDays),       Field(&I::helpTextKey)};

constexpr cltItemColumn kDecorationColumns[] = {
    Flag(kCraftable),      Text(K::kUseName, 64),       Text(K::kUseSubName, 64), Field(&I::accessoryValue3),
    Of(K::kLinkBit),       Of(K::kLinkValue),           Field(&I::statBonus1),    Field(&I::statBonus2),
    Field(&I::statBonus4), Field(&I::statBonus3),       Field(&I::equipStat1),    Field(&I::equipStat2),
    Field(&I::equipStat3), Field(&I::equipPlainValue1), FlagSetClear(0x4),        Flag(0x10),
    Of(K::kCraftWork),     Requirement(&R::minLevel),   Of(K::kCraftUnit),        Text(K::kMaterials, 256),
    Of(K::kPeriodDays),    Field(&I::helpTextKey)};

constexpr cltItemColumn kDressColumns[] = {Text(K::kMapCode, 32),
                                           Flag(kCraftable),
                                           Text(K::kUseName, 64),
                                           Text(K::kUseSubName, 64),
                                           Field(&I::accessoryValue3),
                                           Of(K::kLinkBit),
                                           Of(K::kLinkValue),
                                           Field(&I::statBonus1),
                                           Field(&I::statBonus2),
                                           Field(&I::statBonus4),
                                           Field(&I::statBonus3),
                                           FlagSetClear(0x4),
                                           Flag(0x10),
                                           Of(K::kCraftWork),
                                           Requirement(&R::minLevel),
                                           Of(K::kCraftUnit),
                                           Text(K::kMaterials, 256),
                                           Of(K::kPeriodDays),
                                           Field(&I::helpTextKey)};

constexpr cltItemColumn kNeckColumns[] = {Flag(kCraftable),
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
                                          Field(&I::equipPlainValue2),
                                          Field(&I::accessoryValue2),
                                          Field(&I::accessoryValue1),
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

}  // namespace

const cltItemTableLayout kCapTableLayout{
    .categoryCode = 16, .constantRequirementFlags = kCostumeRequirement, .columns = kCapColumns};
const cltItemTableLayout kDecorationTableLayout{
    .categoryCode = 16, .constantRequirementFlags = kCostumeRequirement, .columns = kDecorationColumns};
const cltItemTableLayout kDressTableLayout{.categoryCode = 16,
                                           .constantFlags = 0x20,
                                           .constantRequirementFlags = kCostumeRequirement,
                                           .columns = kDressColumns};
const cltItemTableLayout kNeckTableLayout{.categoryCode = 16, .craftSkill = 20, .columns = kNeckColumns};

void cltItemManager::LoadCapInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kCapTableLayout);
}
void cltItemManager::LoadDecorationInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kDecorationTableLayout);
}
void cltItemManager::LoadDressInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kDressTableLayout);
}
void cltItemManager::LoadNeckInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kNeckTableLayout);
}
