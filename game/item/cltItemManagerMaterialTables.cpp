// The tables of the crafting materials: minerals, wood and cloth,
// crystals, gems, stones, guard stones, elements, building materials,
// metal, fish and tools, as column layouts read by the common loading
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

constexpr std::uint32_t kCraftable = 0x2 | 0x4000;
constexpr int kClothType = 31;

constexpr cltItemColumn kMineralColumns[] = {Flag(kCraftable),
                                             FlagSetClear(0x4),
                                             Flag(0x10),
                                             Flag(0x8),
                                             Text(K::kCraftSkillName, 64),
                                             Of(K::kCraftLevel),
                                             Of(K::kCraftWork),
                                             Of(K::kCraftUnit),
                                             Text(K::kMaterials, 256),
                                             Field(&I::helpTextKey)};

// Wood and cloth share their columns; column 12 is the craft level of cloth
// only.
constexpr cltItemColumn kTreeColumns[] = {
    Flag(kCraftable), FlagSetClear(0x4),     Flag(0x10),        Flag(0x8),
    Unused(),         Of(K::kCraftWork),     Of(K::kCraftUnit), Text(K::kMaterials, 256),
    UnusedText(256),  Field(&I::helpTextKey)};
constexpr cltItemColumn kClothColumns[] = {
    Flag(kCraftable),   FlagSetClear(0x4),     Flag(0x10),        Flag(0x8),
    Of(K::kCraftLevel), Of(K::kCraftWork),     Of(K::kCraftUnit), Text(K::kMaterials, 256),
    UnusedText(256),    Field(&I::helpTextKey)};

constexpr cltItemColumn kCrystalColumns[] = {
    Flag(kCraftable),  Text(K::kUseName, 64),    Text(K::kUseSubName, 64), FlagSetClear(0x1),
    FlagSetClear(0x4), FlagSetClear(0x10),       Of(K::kCraftWork),        Of(K::kCraftLevel),
    Of(K::kCraftUnit), Text(K::kMaterials, 256), Field(&I::helpTextKey)};

constexpr cltItemColumn kJemColumns[] = {
    Flag(kCraftable),         Text(K::kEffectName, 256), Field(&I::summonKind), FlagSetClear(0x4),
    FlagSetClear(0x10),       Requirement(&R::minLevel), Of(K::kCraftWork),     Of(K::kCraftUnit),
    Text(K::kMaterials, 256), Field(&I::helpTextKey)};

constexpr cltItemColumn kStoneColumns[] = {
    Flag(kCraftable),         Text(K::kUseName, 64), Of(K::kCraftLevel), Flag(0x1),
    FlagSetClear(0x4),        Flag(0x400),           Of(K::kCraftWork),  Of(K::kCraftUnit),
    Text(K::kMaterials, 256), Field(&I::helpTextKey)};

constexpr cltItemColumn kGuardStoneColumns[] = {
    Flag(kCraftable),          Text(K::kUseName, 64), Of(K::kCraftLevel),        Flag(0x1),
    Text(K::kMagicSkill, 120), Of(K::kMagicLevelKey), Of(K::kMagicBaseLevel),    Of(K::kMagicGain),
    FlagSetClear(0x4),         Flag(0x400),           Requirement(&R::minLevel), Field(&I::equipStat3),
    Of(K::kCraftWork),         Of(K::kCraftUnit),     Text(K::kMaterials, 256),  Field(&I::helpTextKey)};

constexpr cltItemColumn kElementColumns[] = {Flag(kCraftable), FlagSetClear(0x4), FlagSetClear(0x10),
                                             Field(&I::elementValue), Field(&I::helpTextKey)};

// No model-code column: the own columns start at column 7.
constexpr cltItemColumn kBuildingColumns[] = {
    Flag(kCraftable),  FlagSetClear(0x4),        Of(K::kCraftWork),     Of(K::kCraftLevel),
    Of(K::kCraftUnit), Text(K::kMaterials, 256), Field(&I::helpTextKey)};

// Metal, fish and tools share their columns.
constexpr cltItemColumn kMetalColumns[] = {Flag(kCraftable),
                                           Text(K::kUseName, 64),
                                           Text(K::kUseSubName, 64),
                                           Unused(),
                                           Of(K::kCraftLevel),
                                           FlagSetClear(0x4),
                                           Flag(0x1),
                                           Of(K::kCraftWork),
                                           Of(K::kCraftUnit),
                                           Text(K::kMaterials, 256),
                                           UnusedText(256),
                                           Field(&I::helpTextKey)};

}  // namespace

const cltItemTableLayout kMineralTableLayout{.categoryCode = 29, .columns = kMineralColumns};
const cltItemTableLayout kTreeTableLayout{.categoryCode = 30, .columns = kTreeColumns};
const cltItemTableLayout kClothTableLayout{.categoryCode = 3, .craftSkill = 32, .columns = kClothColumns};
const cltItemTableLayout kCrystalTableLayout{
    .categoryCode = 23, .craftSkill = 23, .columns = kCrystalColumns};
const cltItemTableLayout kJemTableLayout{.categoryCode = 31,
                                         .specialUnique = 12524,
                                         .specialCategory = 36,
                                         .constantFlags = 0x1,
                                         .columns = kJemColumns};
const cltItemTableLayout kStoneTableLayout{.categoryCode = 29, .craftSkill = 26, .columns = kStoneColumns};
const cltItemTableLayout kGuardStoneTableLayout{
    .categoryCode = 29, .craftSkill = 26, .columns = kGuardStoneColumns};
const cltItemTableLayout kElementTableLayout{.categoryCode = 31, .columns = kElementColumns};
const cltItemTableLayout kBuildingTableLayout{.categoryCode = 28,
                                              .craftSkill = 22,
                                              .noModelCode = true,
                                              .constantFlags = 0x10,
                                              .columns = kBuildingColumns};
const cltItemTableLayout kMetalTableLayout{.categoryCode = 14, .craftSkill = 28, .columns = kMetalColumns};
const cltItemTableLayout kFishTableLayout{
    .categoryCode = 14, .craftSkill = 29, .constantFlags = 0x800, .columns = kMetalColumns};
const cltItemTableLayout kToolTableLayout{.categoryCode = 14, .craftSkill = 30, .columns = kMetalColumns};

void cltItemManager::LoadMineralInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kMineralTableLayout);
}

void cltItemManager::LoadTreeInfo(const std::string& path, int type) {
  // The type number chooses the category; only cloth has a craft skill and
  // reads its craft level.
  if (type == kClothType) {
    cltItemTableLoader::Load(*this, path, type, kClothTableLayout);
    return;
  }
  cltItemTableLayout layout = kTreeTableLayout;
  layout.categoryCode = type == 29 || type == 30 ? type : 14;
  cltItemTableLoader::Load(*this, path, type, layout);
}

void cltItemManager::LoadCrystalInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kCrystalTableLayout);
}
void cltItemManager::LoadJemInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kJemTableLayout);
}
void cltItemManager::LoadStoneInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kStoneTableLayout);
}
void cltItemManager::LoadGuardStoneInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kGuardStoneTableLayout);
}
void cltItemManager::LoadElementInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kElementTableLayout);
}
void cltItemManager::LoadBuildingInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kBuildingTableLayout);
}
void cltItemManager::LoadMetalInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kMetalTableLayout);
}
void cltItemManager::LoadFishInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kFishTableLayout);
}
void cltItemManager::LoadToolInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kToolTableLayout);
}
