// The tables of scrolls, active scrolls, treasure maps, emotion items,
// quest items and extra items, as column layouts read by the common
// loading procedure.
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

// Seconds above 0 become milliseconds; anything else leaves the field.
void SetDuration(I& info, std::int32_t seconds) {
  if (seconds <= 0) return;
  const std::int64_t ms = static_cast<std::int64_t>(seconds) * 1000;
  info.durationMs = ms > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(ms);
}
void SetEventAreaGroup(I& info, const char16_t* name) { info.eventAreaGroup = EventAreaGroupFromName(name); }

constexpr cltItemColumn kScrollColumns[] = {
    Flag(kCraftable),          Text(K::kUseName, 64),     Text(K::kUseSubName, 64), Text(K::kEffectName, 256),
    Requirement(&R::minLevel), Requirement(&R::maxLevel), TrueRequirement(0x1),     Flag(0x1),
    Truth(&I::scrollFlag1),    Truth(&I::scrollFlag2),    Truth(&I::scrollFlag4),   TrueRequirement(0x2),
    FlagSetClear(0x4),         Field(&I::useValue1),      Field(&I::useValue2),     Field(&I::scrollValue),
    Truth(&I::foodFlag2),      Of(K::kPeriodDays),        Of(K::kPeriodHoursAdded), Truth(&I::hasPeriod),
    Of(K::kCraftWork),         Of(K::kCraftLevel),        Of(K::kCraftUnit),        Text(K::kMaterials, 2048),
    Field(&I::helpTextKey)};

constexpr cltItemColumn kActiveScrollColumns[] = {Flag(kCraftable),
                                                  Text(K::kUseName, 64),
                                                  Text(K::kUseSubName, 64),
                                                  TrueFlag(0x1000),
                                                  Text(K::kEffectName, 256),
                                                  Requirement(&R::maxLevel),
                                                  TrueRequirement(0x1),
                                                  Flag(0x1),
                                                  Truth(&I::scrollFlag1),
                                                  Truth(&I::scrollFlag2),
                                                  Truth(&I::scrollFlag3),
                                                  Truth(&I::scrollFlag4),
                                                  TrueRequirement(0x2),
                                                  FlagSetClear(0x4),
                                                  Field(&I::useValue1),
                                                  Field(&I::useValue2),
                                                  Field(&I::useValue3),
                                                  Field(&I::useValue4),
                                                  Field(&I::useValue5),
                                                  Field(&I::scrollValue),
                                                  Truth(&I::foodFlag2),
                                                  Of(K::kPeriodDays),
                                                  Of(K::kPeriodHoursAdded),
                                                  Truth(&I::hasPeriod),
                                                  Field(&I::scrollQuestValue),
                                                  SetInt(SetDuration),
                                                  Of(K::kCraftWork),
                                                  Of(K::kCraftLevel),
                                                  Of(K::kCraftUnit),
                                                  Text(K::kMaterials, 2048),
                                                  Field(&I::helpTextKey)};

constexpr cltItemColumn kTreasureMapColumns[] = {Flag(kCraftable),
                                                 Text(K::kUseName, 64),
                                                 Text(K::kUseSubName, 64),
                                                 Text(K::kEffectName, 256),
                                                 Requirement(&R::maxLevel),
                                                 FlagSetClear(0x4),
                                                 Flag(0x1),
                                                 Truth(&I::scrollFlag1),
                                                 Truth(&I::scrollFlag4),
                                                 Field(&I::useValue1),
                                                 Field(&I::useValue2),
                                                 Field(&I::scrollValue),
                                                 Truth(&I::foodFlag2),
                                                 Of(K::kPeriodDays),
                                                 Field(&I::helpTextKey)};

constexpr cltItemColumn kEmotionColumns[] = {Flag(kCraftable),
                                             Text(K::kEffectName, 256),
                                             Field(&I::emotionValue1),
                                             Field(&I::emotionValue2),
                                             Truth(&I::scrollFlag1),
                                             Truth(&I::scrollFlag4),
                                             FlagSetClear(0x4),
                                             Flag(0x10),
                                             Flag(0x8),
                                             Of(K::kPeriodDays),
                                             Requirement(&R::minLevel),
                                             Field(&I::bookValue1),
                                             Of(K::kCraftLevel),
                                             Of(K::kCraftWork),
                                             Of(K::kCraftUnit),
                                             Text(K::kMaterials, 2048),
                                             Field(&I::miscValue1),
                                             Field(&I::helpTextKey)};

// The seven quest values stand before the grade.
constexpr cltItemColumn kQuestColumns[] = {QuestValue(1),
                                           QuestValue(2),
                                           QuestValue(3),
                                           QuestValue(4),
                                           QuestValue(5),
                                           QuestValue(6),
                                           QuestValue(7),
                                           Flag(0x2),
                                           Flag(0x4000),
                                           Text(K::kUseName, 64),
                                           Text(K::kUseSubName, 64),
                                           Text(K::kEffectName, 256),
                                           Flag(0x1),
                                           FlagSetClear(0x4),
                                           Flag(0x10),
                                           Flag(0x40),
                                           Truth(&I::questFlag),
                                           Field(&I::questBookValue),
                                           Field(&I::scrollQuestValue),
                                           SetText(SetEventAreaGroup, 256),
                                           SetInt(SetDuration),
                                           Of(K::kCraftWork),
                                           Of(K::kCraftUnit),
                                           Text(K::kMaterials, 4096),
                                           Field(&I::helpTextKey)};

constexpr cltItemColumn kExtraColumns[] = {Text(K::kUseName, 64),     Text(K::kUseSubName, 64),
                                           Text(K::kEffectName, 256), Flag(0x1),
                                           Truth(&I::scrollFlag1),    Truth(&I::scrollFlag4),
                                           Requirement(&R::maxLevel), FlagSetClear(0x4),
                                           Field(&I::useValue1),      Unused(),
                                           Field(&I::scrollValue),    Truth(&I::foodFlag2),
                                           Of(K::kPeriodDays),        Truth(&I::hasPeriod),
                                           Field(&I::helpTextKey)};

}  // namespace

const cltItemTableLayout kScrollTableLayout{.categoryCode = 24,
                                            .craftSkill = 25,
                                            .specialUnique = 29220,
                                            .specialCategory = 37,
                                            .heroStats = true,
                                            .columns = kScrollColumns};
const cltItemTableLayout kActiveScrollTableLayout{
    .categoryCode = 24, .craftSkill = 33, .heroStats = true, .columns = kActiveScrollColumns};
const cltItemTableLayout kTreasureMapTableLayout{
    .categoryCode = 24, .heroStats = true, .columns = kTreasureMapColumns};
const cltItemTableLayout kEmotionTableLayout{.categoryCode = 24,
                                             .craftSkill = 24,
                                             .heroStats = true,
                                             .constantFlags = 0x1,
                                             .columns = kEmotionColumns};
const cltItemTableLayout kQuestTableLayout{.categoryCode = 24,
                                           .craftSkill = 49,
                                           .leadColumns = 7,
                                           .specialUnique = 24769,
                                           .specialCategory = 35,
                                           .columns = kQuestColumns};
const cltItemTableLayout kExtraTableLayout{.categoryCode = 24, .heroStats = true, .columns = kExtraColumns};

void cltItemManager::LoadScrollInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kScrollTableLayout);
}
void cltItemManager::LoadActiveScrollInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kActiveScrollTableLayout);
}
void cltItemManager::LoadTreasureMapInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kTreasureMapTableLayout);
}
void cltItemManager::LoadEmotionInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kEmotionTableLayout);
}
void cltItemManager::LoadQuestInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kQuestTableLayout);
}
void cltItemManager::LoadExtraInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kExtraTableLayout);
}
