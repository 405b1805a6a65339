// The tables of the melee and bow weapons: swords, spears, axes and bows.
// Each is a column layout read by the common loading procedure.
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

constexpr cltItemColumn kSwordColumns[] = {
    Flag(kCraftable), Class(u"CLS_HEROSWD"), Class(u"CLS_FENCER"), Class(u"CLS_COUNTERMAGI"), Class(u"CLS_DAME"),
    Class(u"CLS_PIRATE"), Field(&I::statBonus1), Field(&I::statBonus2), Field(&I::statBonus4),
    Field(&I::statBonus3), Field(&I::equipStat3), Text(K::kMagicSkill, 120), Of(K::kMagicLevelKey),
    Of(K::kMagicBaseLevel), Of(K::kMagicGain), FlagSetClear(0x4), Flag(0x10), Flag(0x400), Hero(),
    TrueRequirement(kSecondTrue), Of(K::kCraftWork), Requirement(&R::minLevel), Of(K::kTradeGroup),
    Of(K::kCraftLevel), Of(K::kCraftValue2), Of(K::kDurability), Field(&I::equipStat1), Field(&I::equipStat2),
    Of(K::kPeriodDays), Field(&I::equipPlainValue1), Field(&I::equipPlainValue2), Of(K::kCraftUnit),
    Text(K::kMaterials, 256), UnusedText(256), Field(&I::helpTextKey)};

// Column 25 stands where the other tables keep the period; spears have none.
constexpr cltItemColumn kSpearColumns[] = {
    Flag(kCraftable), Field(&I::statBonus1), Field(&I::statBonus2), Field(&I::statBonus4), Field(&I::statBonus3),
    FlagSetClear(0x4), Flag(0x10), Flag(0x400), Hero(), Of(K::kCraftWork), Requirement(&R::minLevel),
    Of(K::kTradeGroup), Of(K::kCraftLevel), Of(K::kCraftValue2), Of(K::kDurability), Field(&I::equipStat1),
    Field(&I::equipStat2), Unused(), Field(&I::equipPlainValue1), Of(K::kCraftUnit), Text(K::kMaterials, 256),
    UnusedText(256), Field(&I::helpTextKey)};

constexpr cltItemColumn kAxeColumns[] = {
    Flag(kCraftable), Field(&I::statBonus1), Field(&I::statBonus2), Field(&I::statBonus4), Field(&I::statBonus3),
    FlagSetClear(0x4), Flag(0x10), Flag(0x400), Hero(), TrueRequirement(kSecondTrue), Of(K::kCraftWork),
    Requirement(&R::minLevel), Of(K::kTradeGroup), Of(K::kCraftLevel), Of(K::kCraftValue2), Of(K::kDurability),
    Field(&I::equipStat1), Field(&I::equipStat2), Field(&I::weaponValue2), Of(K::kPeriodDays),
    Field(&I::equipPlainValue1), Of(K::kCraftUnit), Text(K::kMaterials, 256), UnusedText(256),
    Field(&I::helpTextKey)};

constexpr cltItemColumn kBowColumns[] = {
    Flag(kCraftable), Field(&I::statBonus1), Field(&I::statBonus2), Field(&I::statBonus4), Field(&I::statBonus3),
    FlagSetClear(0x4), Flag(0x10), Flag(0x400), Hero(), Of(K::kCraftWork), Requirement(&R::minLevel),
    Of(K::kTradeGroup), Of(K::kCraftLevel), Of(K::kCraftValue2), Of(K::kDurability), Field(&I::equipStat1),
    Field(&I::equipStat2), Text(K::kAttackTypeName, 120), Field(&I::weaponValue1), Field(&I::weaponValue2),
    Text(K::kMagicSkill, 120), Of(K::kMagicLevelKey), Of(K::kMagicBaseLevel), Of(K::kMagicGain),
    Of(K::kPeriodDays), Field(&I::equipPlainValue1), Of(K::kCraftUnit), Text(K::kMaterials, 256),
    UnusedText(256), Field(&I::helpTextKey)};

constexpr const char16_t* kSpearClasses[] = {u"CLS_LANCER", u"CLS_SPARTAN", u"CLS_HEROSPR"};
constexpr const char16_t* kAxeClasses[] = {u"CLS_AXEMAN", u"CLS_BEASTMASTER", u"CLS_AXEEXPERT", u"CLS_DRUIDES",
                                           u"CLS_HEROAXE"};
constexpr const char16_t* kBowClasses[] = {u"CLS_ARCHER",  u"CLS_PROPHET", u"CLS_BOWEXPERT",
                                           u"CLS_HWARANG", u"CLS_HIMIKO",  u"CLS_HEROBOW"};

}  // namespace

const cltItemTableLayout kSwordTableLayout{
    .categoryCode = 7, .craftSkill = 1, .heroClass = u"CLS_HEROSWD",
    .constants = [](cltItemInfo& info) { info.weaponValue1 = 1; info.attackType = 1; },
    .columns = kSwordColumns};
const cltItemTableLayout kSpearTableLayout{
    .categoryCode = 7, .craftSkill = 2, .heroClass = u"CLS_HEROSPR", .fixedClasses = kSpearClasses,
    .constants = [](cltItemInfo& info) { info.weaponValue1 = 1; info.attackType = 2; },
    .columns = kSpearColumns};
const cltItemTableLayout kAxeTableLayout{
    .categoryCode = 12, .craftSkill = 3, .heroClass = u"CLS_HEROAXE", .fixedClasses = kAxeClasses,
    .constants = [](cltItemInfo& info) { info.weaponValue1 = 1; info.attackType = 3; },
    .columns = kAxeColumns};
const cltItemTableLayout kBowTableLayout{
    .categoryCode = 2, .craftSkill = 4, .heroClass = u"CLS_HEROBOW", .fixedClasses = kBowClasses,
    .columns = kBowColumns};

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
