// The tables of stamps, packs (the ordinary and the cash file), kits, keys,
// souls, charms, riding animals, titles, miscellaneous, art, special and
// energy items, as column layouts read by the common loading procedure.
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
constexpr const char16_t* kPackCashFile = u"Item\\Data\\ItemTypePackCash.ndt";

void SetKeyGroupKind(I& info, const char16_t* name) { info.keyGroupKind = KeyGroupKindFromName(name); }
void SetKeyDungeon(I& info, const char16_t* name) { info.keyDungeon = KeyDungeonFromName(name); }
void SetUseSubNumber(I& info, const char16_t* text) { info.useSubCode = LeadingNumber(text); }
void SetArtValue(I& info, std::int32_t value) { info.artValue = value; }
void SetSpecialValue(I& info, std::int32_t value) { info.specialValue = value; }

constexpr cltItemColumn kStampColumns[] = {
    Flag(kCraftable),         FlagSetClear(0x4),     Flag(0x1), Of(K::kCraftUnit), Requirement(&R::minLevel),
    Text(K::kMaterials, 256), Field(&I::helpTextKey)};

constexpr cltItemColumn kPackColumns[] = {Flag(kCraftable),
                                          Text(K::kUseName, 64),
                                          Flag(0x1),
                                          FlagSetClear(0x4),
                                          Flag(0x10),
                                          Flag(0x80),
                                          Flag(0x2000),
                                          Requirement(&R::minLevel),
                                          TrueRequirement(0x1),
                                          Requirement(&R::reqItemUnique),
                                          Requirement(&R::reqItemCount),
                                          Flag(0x100),
                                          Field(&I::miscValue1),
                                          Field(&I::helpTextKey)};

constexpr cltItemColumn kKitColumns[] = {Flag(kCraftable), FlagSetClear(0x4), Flag(0x1),
                                         Field(&I::helpTextKey)};

constexpr cltItemColumn kKeyColumns[] = {Flag(kCraftable),
                                         Text(K::kUseName, 64),
                                         Text(K::kUseSubName, 64),
                                         FlagSetClear(0x4),
                                         Requirement(&R::minLevel),
                                         Field(&I::keyValue),
                                         SetText(SetKeyGroupKind, 256),
                                         SetText(SetKeyDungeon, 256),
                                         Flag(0x1),
                                         Field(&I::helpTextKey)};

constexpr cltItemColumn kSoulColumns[] = {
    Flag(kCraftable),  FlagSetClear(0x4),        Unused(),
    Of(K::kCraftUnit), Text(K::kMaterials, 256), Field(&I::helpTextKey)};

constexpr cltItemColumn kCharmColumns[] = {Flag(kCraftable),
                                           Text(K::kUseName, 64),
                                           Text(K::kUseSubName, 64),
                                           Unused(),
                                           Of(K::kCraftLevel),
                                           FlagSetClear(0x4),
                                           Field(&I::equipPlainValue2),
                                           Requirement(&R::minLevel),
                                           Text(K::kJobTypeName, 128),
                                           Of(K::kCraftWork),
                                           Of(K::kCraftUnit),
                                           Text(K::kMaterials, 256),
                                           UnusedText(256),
                                           Field(&I::helpTextKey)};

constexpr cltItemColumn kRideColumns[] = {Flag(kCraftable),
                                          Text(K::kUseName, 64),
                                          Text(K::kUseSubName, 64),
                                          Field(&I::rideKind),
                                          Field(&I::rideValue),
                                          Field(&I::accessoryValue3),
                                          Of(K::kLinkBit),
                                          Of(K::kLinkValue),
                                          Field(&I::statBonus1),
                                          Field(&I::statBonus2),
                                          Field(&I::statBonus4),
                                          Field(&I::statBonus3),
                                          Field(&I::equipStat1),
                                          Field(&I::equipStat2),
                                          Field(&I::equipStat3),
                                          Field(&I::equipPlainValue1),
                                          Field(&I::accessoryValue1),
                                          FlagSetClear(0x4),
                                          Field(&I::bootsRideValue),
                                          Flag(0x1),
                                          Requirement(&R::minLevel),
                                          Of(K::kPeriodDays),
                                          Field(&I::helpTextKey)};

constexpr cltItemColumn kTitleColumns[] = {Flag(kCraftable),
                                           Text(K::kUseName, 64),
                                           SetText(SetUseSubNumber, 64),
                                           Field(&I::titleValue),
                                           Of(K::kCraftSkill),
                                           Of(K::kCraftLevel),
                                           FlagSetClear(0x4),
                                           Flag(0x1),
                                           Of(K::kCraftWork),
                                           Of(K::kCraftUnit),
                                           Text(K::kMaterials, 256),
                                           UnusedText(256),
                                           Field(&I::helpTextKey)};

constexpr cltItemColumn kEtcColumns[] = {Flag(0x2),
                                         Flag(0x4000),
                                         Text(K::kUseName, 64),
                                         Text(K::kUseSubName, 64),
                                         Text(K::kCraftSkillName, 64),
                                         Of(K::kCraftLevel),
                                         FlagSetClear(0x4),
                                         Of(K::kPercent),
                                         Flag(0x1),
                                         Field(&I::bookValue2),
                                         Field(&I::etcValue),
                                         Of(K::kCraftWork),
                                         Of(K::kCraftUnit),
                                         Text(K::kMaterials, 256),
                                         UnusedText(256),
                                         Field(&I::helpTextKey)};

constexpr cltItemColumn kArtColumns[] = {Flag(kCraftable), SetInt(SetArtValue), FlagSetClear(0x4),
                                         Flag(0x10),       Of(K::kPeriodDays),  Field(&I::helpTextKey)};
constexpr cltItemColumn kSpecialColumns[] = {Flag(kCraftable),   SetInt(SetSpecialValue),
                                             FlagSetClear(0x4),  Flag(0x10),
                                             Of(K::kPeriodDays), Field(&I::helpTextKey)};

constexpr cltItemColumn kEnergyColumns[] = {
    Flag(kCraftable),   Text(K::kUseName, 64), Text(K::kUseSubName, 64),
    Of(K::kCraftSkill), Of(K::kCraftLevel),    FlagSetClear(0x4),
    Flag(0x1),          Field(&I::bookValue2), Field(&I::etcValue),
    Of(K::kCraftWork),  Of(K::kCraftUnit),     Text(K::kMaterials, 256),
    UnusedText(256),    Field(&I::helpTextKey)};

}  // namespace

const cltItemTableLayout kStampTableLayout{.categoryCode = 24, .columns = kStampColumns};
const cltItemTableLayout kPackTableLayout{.categoryCode = 27, .heroStats = true, .columns = kPackColumns};
const cltItemTableLayout kPackCashTableLayout{
    .categoryCode = 27, .heroStats = true, .constantFlags = 0x8000, .columns = kPackColumns};
const cltItemTableLayout kKitTableLayout{.categoryCode = 32, .columns = kKitColumns};
const cltItemTableLayout kKeyTableLayout{.categoryCode = 34, .columns = kKeyColumns};
const cltItemTableLayout kSoulTableLayout{.categoryCode = 31, .constantFlags = 0x10, .columns = kSoulColumns};
const cltItemTableLayout kCharmTableLayout{.categoryCode = 14, .craftSkill = 27, .columns = kCharmColumns};
const cltItemTableLayout kRideTableLayout{
    .categoryCode = 14, .constantRequirementFlags = 0x2, .columns = kRideColumns};
const cltItemTableLayout kTitleTableLayout{.categoryCode = 14, .columns = kTitleColumns};
const cltItemTableLayout kEtcTableLayout{.categoryCode = 14, .columns = kEtcColumns};
const cltItemTableLayout kArtTableLayout{.categoryCode = 23, .craftUnit = 1, .columns = kArtColumns};
const cltItemTableLayout kSpecialTableLayout{.categoryCode = 4, .craftUnit = 1, .columns = kSpecialColumns};
const cltItemTableLayout kEnergyTableLayout{.categoryCode = 14, .columns = kEnergyColumns};

void cltItemManager::LoadStampInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kStampTableLayout);
}

void cltItemManager::LoadPackInfo(const std::string& path, int type) {
  // The cash file is read only after the ordinary one; its rows are marked.
  cltItemTableLoader packs(*this, type, kPackTableLayout);
  if (!packs.Open(path)) return;
  packs.Run();
  cltItemTableLoader::Load(*this, DataPath(kPackCashFile), type, kPackCashTableLayout);
}

void cltItemManager::LoadKitInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kKitTableLayout);
}
void cltItemManager::LoadKeyInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kKeyTableLayout);
}
void cltItemManager::LoadSoulInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kSoulTableLayout);
}
void cltItemManager::LoadCharmInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kCharmTableLayout);
}
void cltItemManager::LoadRideInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kRideTableLayout);
}
void cltItemManager::LoadTitleInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kTitleTableLayout);
}
void cltItemManager::LoadEtcInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kEtcTableLayout);
}
void cltItemManager::LoadArtInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kArtTableLayout);
}
void cltItemManager::LoadSpecialInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kSpecialTableLayout);
}
void cltItemManager::LoadEnergyInfo(const std::string& path, int type) {
  cltItemTableLoader::Load(*this, path, type, kEnergyTableLayout);
}
