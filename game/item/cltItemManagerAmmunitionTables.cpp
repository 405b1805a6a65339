// The tables of the instrument weapons (guitars, saws), the ammunition
// (arrows, bullets, cannon balls) and the summoning items, as column
// layouts read by the common loading procedure. Every row of these tables
// is usable by the fixed classes of its table.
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
constexpr int kPowerSawAttackType = 122;

constexpr const char16_t* kGuitarClasses[] = {u"CLS_GUITARIST", u"CLS_BANDSMAN"};
constexpr const char16_t* kSawClasses[] = {u"CLS_POWERSAW", u"CLS_FIGHTER"};
constexpr const char16_t* kArrowClasses[] = {u"CLS_ARCHER",  u"CLS_PROPHET", u"CLS_BOWEXPERT",
                                             u"CLS_HWARANG", u"CLS_HIMIKO",  u"CLS_HEROBOW"};
constexpr const char16_t* kBulletClasses[] = {u"CLS_GUNNER", u"CLS_INVENTOR", u"CLS_JANISSARY",
                                              u"CLS_HEROGUN"};
constexpr const char16_t* kBallClasses[] = {u"CLS_ARTLY", u"CLS_BIGARTLY", u"CLS_HEROCAN"};
constexpr const char16_t* kSummonClasses[] = {u"CLS_BEASTMASTER"};

void SawConstants(I& info) {
  info.weaponValue1 = 1;
  info.attackType = kPowerSawAttackType;
}
void AmmunitionConstants(I& info) { info.weaponValue1 = 1; }
void SetBothEquipStats(I& info, std::int32_t value) {
  info.equipStat1 = value;
  info.equipStat2 = value;
}

constexpr cltItemColumn kGuitarColumns[] = {Flag(kCraftable),
                                            Field(&I::statBonus1),
                                            Field(&I::statBonus2),
                                            Field(&I::statBonus4),
                                            Field(&I::statBonus3),
                                            FlagSetClear(0x4),
                                            Flag(0x10),
                                            Flag(0x400),
                                            TrueRequirement(0x2),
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

constexpr cltItemColumn kSawColumns[] = {Flag(kCraftable),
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
                                         TrueRequirement(0x2),
                                         TrueRequirement(0x8),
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

// Arrows, bullets and cannon balls share their columns.
constexpr cltItemColumn kAmmunitionColumns[] = {Flag(kCraftable),
                                                Field(&I::statBonus1),
                                                Field(&I::statBonus2),
                                                Field(&I::statBonus4),
                                                Field(&I::statBonus3),
                                                FlagSetClear(0x4),
                                                Flag(0x10),
                                                Of(K::kCraftWork),
                                                Requirement(&R::minLevel),
                                                Of(K::kCraftLevel),
                                                SetInt(SetBothEquipStats),
                                                Text(K::kMagicSkill, 120),
                                                Of(K::kMagicLevelKey),
                                                Of(K::kMagicBaseLevel),
                                                Of(K::kMagicGain),
                                                Of(K::kCraftUnit),
                                                Text(K::kMaterials, 256),
                                                UnusedText(256),
                                                Field(&I::helpTextKey)};

// The kind stands before the grade.
constexpr cltItemColumn kSummonColumns[] = {Field(&I::summonKind),
                                            Flag(kCraftable),
                                            Field(&I::statBonus1),
                                            Field(&I::statBonus2),
                                            Field(&I::statBonus4),
                                            Field(&I::statBonus3),
                                            FlagSetClear(0x4),
                                            Requirement(&R::minLevel),
                                            Field(&I::equipStat1),
                                            Field(&I::equipStat2),
                                            Unused(),
                                            Field(&I::helpTextKey)};

}  // namespace

const cltItemTableLayout kGuitarTableLayout{
    .categoryCode = 2, .craftSkill = 34, .fixedClasses = kGuitarClasses, .columns = kGuitarColumns};
const cltItemTableLayout kSawTableLayout{.categoryCode = 7,
                                         .craftSkill = 35,
                                         .fixedClasses = kSawClasses,
                                         .constants = SawConstants,
                                         .columns = kSawColumns};
const cltItemTableLayout kArrowTableLayout{.categoryCode = 7,
                                           .craftSkill = 15,
                                           .fixedClasses = kArrowClasses,
                                           .constants = AmmunitionConstants,
                                           .columns = kAmmunitionColumns};
const cltItemTableLayout kBulletTableLayout{.categoryCode = 34,
                                            .craftSkill = 16,
                                            .fixedClasses = kBulletClasses,
                                            .constants = AmmunitionConstants,
                                            .columns = kAmmunitionColumns};
const cltItemTableLayout kBallTableLayout{.categoryCode = 34,
                                          .craftSkill = 17,
                                          .fixedClasses = kBallClasses,
                                          .constants = AmmunitionConstants,
                                          .columns = kAmmunitionColumns};
const cltItemTableLayout kSummonTableLayout{
    .categoryCode = 33, .leadColumns = 1, .fixedClasses = kSummonClasses, .columns = kSummonColumns};

void cltItemManager::LoadGuitarInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kGuitarTableLayout);
}
void cltItemManager::LoadSawInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kSawTableLayout);
}
void cltItemManager::LoadArrowInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kArrowTableLayout);
}
void cltItemManager::LoadBulletInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kBulletTableLayout);
}
void cltItemManager::LoadBallInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kBallTableLayout);
}
void cltItemManager::LoadSummonInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kSummonTableLayout);
}
