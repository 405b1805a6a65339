// The tables of healing items and books, as column layouts read by the
// common loading procedure.
#include <cstdint>

#include "game/item/ItemCodeTables.h"
#include "game/item/ItemTableLayouts.h"
#include "game/item/cltItemManager.h"
#include "game/item/cltItemTableLoader.h"

namespace {

using namespace itemcol;
using K = cltItemColumn;
using I = cltItemInfo;
using R = cltItemRequirement;

constexpr std::uint32_t kCraftable = 0x2 | 0x4000;

void SetSharedUseValue(I& info, std::int32_t value) {
  info.useValue2 = value;
  info.useValue3 = value;
  info.useValue4 = value;
}
void SetHealEffect(I& info, const char16_t* name) { info.healEffect = HealEffectFromName(name); }

constexpr cltItemColumn kHealColumns[] = {Flag(kCraftable),
                                          Text(K::kUseName, 64),
                                          Text(K::kUseSubName, 64),
                                          Text(K::kEffectName, 256),
                                          Flag(0x8),
                                          Requirement(&R::minLevel),
                                          Requirement(&R::maxLevel),
                                          TrueRequirement(0x2),
                                          TrueRequirement(0x1),
                                          Requirement(&R::maxStatPoints),
                                          Requirement(&R::maxRank),
                                          FlagSetClear(0x4),
                                          Flag(0x10),
                                          Flag(0x400),
                                          Of(K::kCraftWork),
                                          Of(K::kCraftLevel),
                                          Truth(&I::scrollFlag1),
                                          Truth(&I::scrollFlag2),
                                          Truth(&I::scrollFlag3),
                                          Truth(&I::scrollFlag4),
                                          Truth(&I::scrollFlag5),
                                          Field(&I::useValue1),
                                          SetInt(SetSharedUseValue),
                                          Of(K::kHeroStats),
                                          Field(&I::foodValue1),
                                          Field(&I::foodValue2),
                                          Text(K::kStatusNames, 512),
                                          Truth(&I::foodFlag1),
                                          Truth(&I::foodFlag2),
                                          SetText(SetHealEffect, 128),
                                          Of(K::kCraftUnit),
                                          Text(K::kMaterials, 256),
                                          Of(K::kPeriodHours),
                                          Field(&I::miscValue1),
                                          Field(&I::helpTextKey)};

constexpr cltItemColumn kBookColumns[] = {Flag(0x1),
                                          Flag(kCraftable),
                                          Text(K::kUseName, 64),
                                          Text(K::kUseSubName, 64),
                                          Text(K::kEffectName, 256),
                                          FlagSetClear(0x4),
                                          FlagSetClear(0x10),
                                          Of(K::kPercent),
                                          Flag(0x8),
                                          Requirement(&R::minLevel),
                                          Requirement(&R::maxLevel),
                                          Text(K::kRequirementSkill, 120),
                                          Requirement(&R::reqSkillLevel),
                                          ReportedSkill(&I::skillKind, 120),
                                          SkillUnique(&I::skillKind2, 120),
                                          Field(&I::bookValue2),
                                          Field(&I::bookValue3),
                                          Field(&I::bookValue5),
                                          Truth(&I::bookFlag),
                                          TrueRequirement(0x2),
                                          TrueRequirement(0x4),
                                          ClassSwitch(0x200),
                                          Text(K::kClassName, 64),
                                          Text(K::kClassName, 64),
                                          Text(K::kClassName, 64),
                                          Text(K::kClassName, 64),
                                          Text(K::kClassName, 64),
                                          Text(K::kClassName, 64),
                                          Text(K::kClassName, 64),
                                          Text(K::kClassName, 64),
                                          Field(&I::bookValue1),
                                          Truth(&I::questFlag),
                                          Field(&I::questBookValue),
                                          Text(K::kMapName, 32),
                                          Field(&I::bookValue4),
                                          Of(K::kPeriodHours),
                                          Of(K::kCraftWork),
                                          Of(K::kCraftLevel),
                                          Of(K::kCraftUnit),
                                          Text(K::kMaterials, 256),
                                          Field(&I::miscValue1),
                                          Field(&I::helpTextKey)};

}  // namespace

const cltItemTableLayout kHealTableLayout{
    .categoryCode = 5, .craftSkill = 19, .constantFlags = 0x1, .columns = kHealColumns};
const cltItemTableLayout kBookTableLayout{.categoryCode = 24, .craftSkill = 31, .columns = kBookColumns};

void cltItemManager::LoadHealInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kHealTableLayout);
}
void cltItemManager::LoadBookInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kBookTableLayout);
}
