#include "game/item/cltItemManager.h"

#include <algorithm>
#include <cstring>

#include "game/common/GameText.h"
#include "game/item/ItemCodeTables.h"
#include "game/item/ItemPersonView.h"
#include "game/item/ItemTableLayouts.h"
#include "game/item/cltColorGradeTable.h"
#include "game/item/cltGroupItemTable.h"
#include "game/item/cltItemPriceTable.h"
#include "game/item/cltItemTableLoader.h"
#include "game/item/cltSpecialStrengthenTable.h"
#include "game/item/cltStoryBookTable.h"
#include "game/item/cltWeaponChangeTable.h"
#include "game/skill/cltSkillManager.h"
#include "game/time/cltGameDate.h"
#include "platform/Text.h"
#include "support/FormatParamText.h"
#include "support/SafeFormat.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"

namespace {

constexpr int kSubtypeTextKeys[24] = {6270, 6273, 6272, 6282, 6286, 6291, 6284, 6271, 6365, 6274, 6290, 6275,
                                      6276, 6278, 6280, 6281, 6285, 6287, 6288, 6292, 6295, 6296, 6293, 6294};

constexpr int kBaseGradeRare = 3;

bool IsValidUnique(int unique) { return unique >= 1 && unique <= cltItemManager::kMaxUnique; }

bool IsWeaponLikeType(int type) { return (type >= 1 && type <= 7) || type == 25 || type == 26; }

// Appends at most what fits in a buffer of `capacity` characters.
void Append(char16_t* out, std::size_t capacity, const char16_t* text) {
  if (text == nullptr) return;
  std::size_t length = std::char_traits<char16_t>::length(out);
  while (*text != 0 && length + 1 < capacity) out[length++] = *text++;
  out[length] = 0;
}

}  // namespace

cltItemManager::cltItemManager(ItemDataServices services)
    : services_(std::move(services)),
      groupItems_(std::make_unique<cltGroupItemTable>()),
      storyBooks_(std::make_unique<cltStoryBookTable>()),
      specialStrengthen_(std::make_unique<cltSpecialStrengthenTable>()),
      weaponChange_(std::make_unique<cltWeaponChangeTable>()),
      stoneTable_(std::make_unique<ASInfoSet>()),
      colorGrades_(std::make_unique<cltColorGradeTable>()) {
  storyBooks_->LoadStoryBooks(services_.root);
  weaponChange_->Load(DataPath(cltWeaponChangeTable::kNeedStoneFile),
                      DataPath(cltWeaponChangeTable::kRateFile));
  colorGrades_->Load(DataPath(cltColorGradeTable::kFileName));
}

cltItemManager::~cltItemManager() = default;

void cltItemManager::Load() {
  RegisterItemTypes();
  LoadItemTables(1);
  ParseMaterialLists();
  priceTable_ = std::make_unique<cltItemPriceTable>(*this);
  const std::u16string stonePath = platform::Utf8ToUtf16(DataPath(ASInfoSet::kFileName));
  stoneTable_->Load(stonePath.c_str());
}

const cltItemGroup* cltItemManager::GetGroupItemInfo(int index) const {
  return groupItems_ ? groupItems_->GetGroup(index) : nullptr;
}

void cltItemManager::LoadGroupItemInfo(const std::string& path, int) {
  if (!groupItems_->Load(path)) {
    const std::u16string name = platform::Utf8ToUtf16(path);
    ShowMessage(u"aodlgs", u"Adasl:%s", name.c_str());
  }
}

std::string cltItemManager::DataPath(const char16_t* relative, const char16_t* language) const {
  std::u16string path = relative != nullptr ? relative : u"";
  if (language != nullptr) {
    for (std::size_t at = path.find(u"%s"); at != std::u16string::npos; at = path.find(u"%s", at)) {
      path.replace(at, 2, language);
      at += std::char_traits<char16_t>::length(language);
    }
  }
  std::replace(path.begin(), path.end(), u'\\', u'/');
  return JoinDataPath(services_.root, platform::Utf16ToUtf8(path));
}

int cltItemManager::AddTypeInfo(int index, std::uint32_t flags, int value, const char16_t* codeName,
                                int textKey) {
  if (index < 0 || index >= kTypeSlots || types_[index]) return 0;
  auto type = std::make_unique<cltItemTypeInfo>();
  type->typeIndex = index;
  type->typeFlags = flags;
  type->typeValue = value;
  CopyWideText(type->typeCode, codeName);
  CopyWideText(type->typeName, GetTextMgrText(textKey));
  types_[index] = std::move(type);
  return 1;
}

int cltItemManager::AddItemInfo(int iconSet, int iconIndex, const char16_t* name, int typeIndex,
                                const cltItemCraftBlock& craft, const cltItemRequirement& requirement,
                                const char16_t* modelCode, const char16_t* materialsText, int craftUnit,
                                int categoryCode, const cltItem& defaultItem, int tradeGroup, int periodHours,
                                int hasVariants, int subtypeNumber) {
  const int unique = defaultItem.unique;
  const int variant = defaultItem.variant;
  // An item that cannot be indexed is never stored.
  if (!IsValidUnique(unique) || variant < 0 || variant >= kVariantCount) return -1;

  const int registered =
      hasVariants == 1 ? index_.GetVariantEntry(unique, variant) : index_.GetUniqueEntry(unique);
  // Records fill 1..count without gaps, so the item's own record (when it
  // has one) or else the first free slot is found without a search.
  const bool refill = registered >= 1 && registered <= itemCount_ && infos_[registered] != nullptr;
  const int slot = refill ? registered : itemCount_ + 1;
  if (slot >= kRecordSlots) return -1;

  if (refill) {
    infos_[slot]->ResetFields();
  } else {
    infos_[slot] = records_.Make();
    if (infos_[slot] == nullptr) return -1;
  }
  cltItemInfo& info = *infos_[slot];
  info.typeIndex = typeIndex;
  info.subtypeNumber = subtypeNumber;
  info.iconSet = iconSet;
  info.iconIndex = iconIndex;
  info.categoryCode = categoryCode;
  info.craft = craft;
  info.requirement = requirement;
  info.requirement.maxStatPoints = 0;
  info.requirement.maxRank = 0;
  CopyWideText(info.modelCode, modelCode);
  CopyWideText(info.name, name != nullptr ? name : u"NONAMEITEM");
  if (subtypeNumber >= 1) {
    CopyWideText(info.subtypeName, subtypeNumber <= 24 ? GetTextMgrText(kSubtypeTextKeys[subtypeNumber - 1])
                                                       : u"NOITEMSUBTYPENAME");
  }
  info.UseMaterialsText(KeepMaterialsText(materialsText));
  info.craftUnit = craftUnit;
  info.tradeGroup = tradeGroup;
  info.periodHours = periodHours;
  info.defaultItem = defaultItem;

  // The unique table always names the most recent registration of the
  // unique, whatever its variant.
  index_.SetIndex(unique, static_cast<std::int16_t>(slot));
  index_.SetVariantEntry(unique, variant, static_cast<std::int16_t>(slot));
  index_.SetHasVariants(unique, hasVariants == 1);
  if (!refill) ++itemCount_;
  return slot;
}

const char16_t* cltItemManager::KeepMaterialsText(const char16_t* text) {
  if (text == nullptr) return nullptr;
  // The text is copied as it is measured, into a block with room for the
  // longest text kept; a block is left for a new one only when it lacks
  // that room.
  constexpr std::size_t kLongest = static_cast<std::size_t>(cltItemInfo::kMaterialTextMax) + 1;
  static_assert(kTextBlock >= kLongest);
  if (textRoom_ - textUsed_ < kLongest) {
    textRoom_ = kTextBlock;
    textBlocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(textRoom_));
    textUsed_ = 0;
  }
  char16_t* const copy = textBlocks_.back().get() + textUsed_;
  std::size_t length = 0;
  for (; length < kLongest - 1 && text[length] != 0; ++length) copy[length] = text[length];
  copy[length] = 0;
  textUsed_ += length + 1;
  return copy;
}

const cltItemInfo* cltItemManager::GetItemInfoByIndex(int index) const {
  return index >= 1 && index < kRecordSlots ? infos_[index] : nullptr;
}

cltItemInfo* cltItemManager::GetItemInfoByIndex(int index) {
  return index >= 1 && index < kRecordSlots ? infos_[index] : nullptr;
}

int cltItemManager::GetItemIndex(int unique, int variant) const {
  return index_.GetItemIndex(unique, variant);
}

const cltItemInfo* cltItemManager::GetItemInfo(int unique, int variant) const {
  return GetItemInfoByIndex(GetItemIndex(unique, variant));
}

cltItemInfo* cltItemManager::GetItemInfo(int unique, int variant) {
  return GetItemInfoByIndex(GetItemIndex(unique, variant));
}

const char16_t* cltItemManager::GetItemName(int unique, int variant) const {
  if (unique <= 0) return nullptr;
  const cltItemInfo* info = GetItemInfo(unique, variant);
  return info != nullptr ? info->name : nullptr;
}

bool cltItemManager::GetItemValuePair(int unique, int* outSet, int* outIndex, int variant) const {
  if (unique <= 0 || outSet == nullptr || outIndex == nullptr) return false;
  const cltItemInfo* info = GetItemInfo(unique, variant);
  if (info == nullptr) return false;
  *outSet = info->iconSet;
  *outIndex = info->iconIndex;
  return true;
}

bool cltItemManager::GetItemValuePairOfItem(const cltItem& item, int* outSet, int* outIndex) const {
  if (GetTypeIndex(item.unique) == kKit) return true;
  const int variant = TypeHasFlag(item.unique, cltItemTypeInfo::kFlagVariants) ? item.variant : 0;
  return GetItemValuePair(item.unique, outSet, outIndex, variant);
}

int cltItemManager::FindUniqueByName(const char16_t* text, int variant) const {
  if (text == nullptr || WideEqualsNoCase(text, u"NULL")) return 0;
  for (int i = 1; i < kRecordSlots; ++i) {
    const cltItemInfo* info = infos_[i];
    if (info == nullptr) continue;
    if (variant != 0 && info->defaultItem.variant != variant) continue;
    if (WideEquals(info->name, text)) return info->defaultItem.unique;
  }
  return 0;
}

int cltItemManager::FindTypeByName(const char16_t* text) const {
  if (text == nullptr) return -1;
  for (int i = 0; i < kTypeSlots; ++i) {
    if (types_[i] && WideEquals(types_[i]->typeName, text)) return i;
  }
  return -1;
}

int cltItemManager::FindTypeByCode(const char16_t* text) const {
  if (text == nullptr) return -1;
  for (int i = 0; i < kTypeSlots; ++i) {
    if (types_[i] && WideEquals(types_[i]->typeCode, text)) return i;
  }
  return -1;
}

const cltItemInfo* cltItemManager::FindItemByUseCodes(int useCode, int useSubCode) const {
  for (int i = 1; i < kRecordSlots; ++i) {
    const cltItemInfo* info = infos_[i];
    if (info != nullptr && info->useCode == useCode && info->useSubCode == useSubCode) return info;
  }
  return nullptr;
}

int cltItemManager::GetTypeIndex(int unique) const {
  const cltItemInfo* info = GetItemInfo(unique, 0);
  return info != nullptr ? info->typeIndex : 0;
}

const cltItemTypeInfo* cltItemManager::GetTypeInfoByIndex(int type) const {
  return type >= 1 && type < kTypeSlots ? types_[type].get() : nullptr;
}

const cltItemTypeInfo* cltItemManager::GetTypeInfo(int unique) const {
  return GetTypeInfoByIndex(GetTypeIndex(unique));
}

const char16_t* cltItemManager::GetTypeName(int unique) const {
  const cltItemTypeInfo* type = GetTypeInfo(unique);
  return type != nullptr ? type->typeName : nullptr;
}

int cltItemManager::GetTypeValue(int unique) const {
  const cltItemTypeInfo* type = GetTypeInfo(unique);
  return type != nullptr ? type->typeValue : 7;
}

std::uint32_t cltItemManager::GetTypeFlags(int unique) const {
  const cltItemTypeInfo* type = GetTypeInfo(unique);
  return type != nullptr ? type->typeFlags : 0;
}

bool cltItemManager::TypeHasFlag(int unique, std::uint32_t bits) const {
  const int type = GetTypeIndex(static_cast<std::int16_t>(unique));
  const cltItemTypeInfo* info = type >= 1 ? GetTypeInfoByIndex(type) : nullptr;
  return info != nullptr && (info->typeFlags & bits) != 0;
}

bool cltItemManager::TypeCodeHasFlag(const char16_t* code, std::uint32_t bits) const {
  const int type = FindTypeByCode(code);
  const cltItemTypeInfo* info = type >= 1 ? GetTypeInfoByIndex(type) : nullptr;
  return info != nullptr && (info->typeFlags & bits) != 0;
}

bool cltItemManager::ItemHasFlag(int unique, std::uint32_t bits) const {
  const cltItemInfo* info = GetItemInfo(static_cast<std::int16_t>(unique), 0);
  return info != nullptr && (info->flags & bits) != 0;
}

bool cltItemManager::ItemHasRequirementFlag(int unique, std::uint32_t bits) const {
  const cltItemInfo* info = GetItemInfo(static_cast<std::int16_t>(unique), 0);
  return info != nullptr && (info->requirement.requirementFlags & bits) != 0;
}

bool cltItemManager::IsCountableItem(int unique) const {
  if (!IsValidUnique(unique)) return false;
  const cltItemTypeInfo* type = GetTypeInfo(unique);
  return type != nullptr && (type->typeFlags & cltItemTypeInfo::kFlagInstanceData) == 0;
}

bool cltItemManager::IsCountableNonQuest(int unique) const {
  return IsCountableItem(unique) && GetTypeIndex(unique) != kQuest;
}

int cltItemManager::GetTypeOfBaseEntry(int unique) const {
  if (unique <= 0) return -1;
  const cltItemInfo* info = GetItemInfoByIndex(index_.GetUniqueEntry(unique));
  return info != nullptr ? info->typeIndex : -1;
}

// ---- Link table ----

int cltItemManager::AddLink(int type, int unique, int bit, int value) {
  if (bit < 0) return -1;
  for (int i = 0; i < kLinkSlots; ++i) {
    if (links_[i].linkType > 0) continue;
    links_[i] = cltItemLink{type, unique, bit, value};
    return i;
  }
  return -1;
}

const cltItemLink* cltItemManager::GetLinkOfItem(int unique) const {
  const cltItemInfo* info = GetItemInfo(unique, 0);
  if (info == nullptr || info->linkSlot < 0 || info->linkSlot >= kLinkSlots) return nullptr;
  return &links_[info->linkSlot];
}

std::uint32_t cltItemManager::GetLinkBitMask(int unique) const {
  const cltItemLink* link = GetLinkOfItem(unique);
  return link != nullptr ? 1u << (static_cast<std::uint32_t>(link->linkBit) % 32u) : 0;
}

int cltItemManager::GetLinkBit(int unique) const {
  const cltItemLink* link = GetLinkOfItem(unique);
  return link != nullptr ? link->linkBit : 0;
}

int cltItemManager::GetLinkValue(int unique) const {
  const cltItemLink* link = GetLinkOfItem(unique);
  return link != nullptr ? link->linkValue : 0;
}

const cltItemLink* cltItemManager::FindLinkByBits(int type, std::uint32_t mask, bool rareOnly) const {
  for (const cltItemLink& link : links_) {
    if (link.linkType != type) continue;
    if (((1u << (static_cast<std::uint32_t>(link.linkBit) % 32u)) & mask) == 0) continue;
    const cltItemInfo* info = GetItemInfo(link.linkUnique, 0);
    if (info == nullptr || (info->flags & 0x2) == 0) continue;
    if (rareOnly && info->baseGrade != kBaseGradeRare) continue;
    return &link;
  }
  return nullptr;
}

// ---- Instances ----

bool cltItemManager::MakeDefaultItem(int unique, int enchantByte, int period, cltItem* out) const {
  if (unique == 0 || out == nullptr) return false;
  const cltItemInfo* info = GetItemInfo(unique, out->variant);
  if (info == nullptr) return false;
  *out = info->defaultItem;
  const cltItemTypeInfo* type = GetTypeInfoByIndex(info->typeIndex);
  if (type != nullptr && (type->typeFlags & cltItemTypeInfo::kFlagInstanceData) != 0) {
    out->enchant = static_cast<std::uint8_t>(enchantByte);
  } else if (info->useCode != kUseMapBuff) {
    return true;
  }
  if (services_.clock == nullptr) return true;
  const std::int64_t now = services_.clock->GetHourNumber();
  if (period >= 1) {
    out->expiryStart = static_cast<std::int32_t>(now);
    out->expiryHours = period;
  } else if (period == 0 && info->periodHours > 0) {
    const std::int64_t hours = static_cast<std::int64_t>(info->periodHours) * 30;
    out->expiryStart = static_cast<std::int32_t>(now);
    out->expiryHours = static_cast<std::int32_t>(std::min<std::int64_t>(hours, INT32_MAX));
  }
  return true;
}

// ---- Crafting ----

bool cltItemManager::ListCraftable(const std::uint8_t* skillLevels, int itemCount, const cltItem* items,
                                   int* outCount, std::unique_ptr<cltCraftableItem[]>* outList) const {
  cltCraftableItem found[kMaxCraftList];
  int count = 0;
  for (int i = 1; i < kRecordSlots && count < kMaxCraftList; ++i) {
    const cltItemInfo* info = infos_[i];
    if (info == nullptr) continue;
    int maximum = 0;
    int reason = 0;
    int detail = 0;
    if (!info->CanCraft(skillLevels, itemCount, items, &maximum, &reason, &detail)) continue;
    found[count++] = cltCraftableItem{info->defaultItem.unique, maximum};
  }
  if (count == 0 || outList == nullptr) return false;
  *outList = std::make_unique<cltCraftableItem[]>(static_cast<std::size_t>(count));
  std::copy(found, found + count, outList->get());
  if (outCount != nullptr) *outCount = count;
  return true;
}

void cltItemManager::ParseMaterialLists() {
  // Records fill 1..count without gaps.
  for (int i = 1; i <= itemCount_; ++i) infos_[i]->ParseMaterialText(*this);
}

// ---- Prices ----

void cltItemManager::RecordTradePrice(int unique, std::int64_t price, int count) {
  if (priceTable_) priceTable_->RecordTradePrice(unique, price, count);
}

const cltItemPriceEntry* cltItemManager::GetPriceEntry(int unique) const {
  return priceTable_ ? priceTable_->GetEntry(unique) : nullptr;
}

// ---- Equipment slots and item predicates ----

namespace {

struct SlotRule {
  int types[9];
  int count;
};

// The types each equipment slot 1..13 takes (slot 0 goes by the type flag,
// slot 14 is tested apart for its ride rule).
const SlotRule kSlotRules[15] = {
    {{}, 0},       {{1, 8, 14, 15, 16, 17, 18, 19, 39}, 9},
    {{9}, 1},      {{10}, 1},
    {{12}, 1},     {{11}, 1},
    {{13}, 1},     {{20, 65}, 2},
    {{21, 65}, 2}, {{22, 66}, 2},
    {{23}, 1},     {{24}, 1},
    {{24}, 1},     {{48}, 1},
    {{49, 66}, 2},
};

constexpr std::uint32_t kWeaponSlotTypeFlag = cltItemTypeInfo::kFlagWeaponSlot;

}  // namespace

bool cltItemManager::FitsEquipment(const cltItem* item, int slot) const {
  if (item == nullptr) return false;
  const int type = GetTypeIndex(item->unique);
  if (type == 0) return false;
  const cltItemInfo* info = GetItemInfo(item->unique, 0);
  if (info == nullptr || info->equippable == 0) return false;
  if (slot > 14) return true;
  if (slot < 0) return false;
  if (slot == 0) {
    const cltItemTypeInfo* typeInfo = GetTypeInfoByIndex(type);
    return typeInfo != nullptr && (typeInfo->typeFlags & kWeaponSlotTypeFlag) != 0;
  }
  const SlotRule& rule = kSlotRules[slot];
  for (int i = 0; i < rule.count; ++i) {
    if (rule.types[i] != type) continue;
    if (slot == 14 && type == kRide) return item->IsNotExpired(services_.clock);
    return true;
  }
  return false;
}

int cltItemManager::GetEquipSlotOfType(int type, const ItemPersonView* person, int solSlot) const {
  const cltItem* items = person != nullptr ? person->GetSolItems(solSlot) : nullptr;
  const auto taken = [items](int slot) { return items != nullptr && items[slot].unique != 0; };
  if (IsWeaponLikeType(type)) return 0;
  if (type == kMech || (type >= kShield && type <= kSummon) || type == kGuardStone) return 1;
  switch (type) {
    case kHelmet:
      return 2;
    case kArmor:
      return 3;
    case kPants:
      return 4;
    case kGlove:
      return 5;
    case kBoots:
      return 6;
    case kCap:
      return 7;
    case kDecoration:
      return 8;
    case kDress:
      return 9;
    case kNeck:
      return 10;
    case kCharm:
      return 13;
    case kRide:
      return 14;
    case kRing:
      return taken(11) ? 12 : 11;
    case kEarring:
      return taken(7) ? 8 : 7;
    case kBracelet:
      return taken(9) ? 14 : 9;
    default:
      return -1;
  }
}

const char16_t* cltItemManager::GetEquipSlotName(int slot) const {
  const auto typeName = [this](int type) {
    const cltItemTypeInfo* info = GetTypeInfoByIndex(type);
    return info != nullptr ? static_cast<const char16_t*>(info->typeName) : nullptr;
  };
  switch (slot) {
    case 0:
      return GetTextMgrText(97);
    case 1:
      return GetTextMgrText(98);
    case 2:
      return typeName(kHelmet);
    case 3:
      return typeName(kArmor);
    case 4:
      return typeName(kPants);
    case 5:
      return typeName(kGlove);
    case 6:
      return typeName(kBoots);
    case 7:
      return typeName(kCap);
    case 8:
      return typeName(kDecoration);
    case 9:
      return typeName(kDress);
    case 10:
      return typeName(kNeck);
    case 11:
      return GetTextMgrText(99);
    case 12:
      return GetTextMgrText(100);
    case 13:
      return GetTextMgrText(101);
    case 14:
      return GetTextMgrText(102);
    case 23:
      return GetTextMgrText(103);
    case 24:
      return GetTextMgrText(104);
    default:
      return nullptr;
  }
}

bool cltItemManager::IsAppearanceSlot(int slot) {
  const std::int16_t s = static_cast<std::int16_t>(slot);
  return (s >= 0 && s <= 9) || s == 14;
}

int cltItemManager::GetCraftKitUnique(int unique) const {
  static constexpr int kKits[][2] = {
      {1, 22000},  {2, 22010},  {3, 22020},  {4, 22030},  {5, 22040},  {6, 22060},  {7, 22050},  {8, 22070},
      {9, 22090},  {10, 22080}, {11, 22120}, {12, 22130}, {13, 22140}, {14, 22100}, {15, 22110}, {16, 22170},
      {17, 22180}, {18, 22190}, {23, 22160}, {24, 22150}, {27, 22200}, {28, 22210}, {36, 22220}};
  const cltItemInfo* info = GetItemInfo(unique, 0);
  if (info == nullptr || info->craft.craftWork == 0) return 0;
  for (const auto& kit : kKits) {
    if (kit[0] != info->typeIndex) continue;
    return GetTypeIndex(kit[1]) == kKit ? kit[1] : 0;
  }
  return 0;
}

int cltItemManager::ListLevelBand(int unique, int base, bool acceptCloth, int capacity, int* out) const {
  const cltItemInfo* info = GetItemInfo(unique, 0);
  if (info == nullptr || info->requirement.minLevel <= 0 || capacity <= 0 || out == nullptr) return 0;
  const int type = info->typeIndex;
  const bool accepted = (type >= 1 && type <= 15) || (type >= 23 && type <= 26) || type == kEarring ||
                        type == kBracelet || (acceptCloth && type == 31);
  if (!accepted) return 0;
  const int level = info->requirement.minLevel;
  const bool bands[5] = {level <= 30, level <= 60, level <= 100, level <= 120, true};
  int written = 0;
  for (int i = 0; i < 5 && written < capacity; ++i) {
    if (bands[i]) out[written++] = base + i;
  }
  return written;
}

int cltItemManager::ListRepairItems(int unique, int capacity, int* out) const {
  return ListLevelBand(unique, 21564, true, capacity, out);
}
int cltItemManager::ListStrengthenItemsA(int unique, int capacity, int* out) const {
  return ListLevelBand(unique, 21569, false, capacity, out);
}
int cltItemManager::ListStrengthenItemsB(int unique, int capacity, int* out) const {
  return ListLevelBand(unique, 21574, false, capacity, out);
}

namespace {

constexpr int kBreakItems[5] = {28000, 28001, 28002, 28012, 28014};
constexpr int kUniversalBreakItem = 28014;

// The first acceptable break item of the level band.
int FirstBreakBand(int minLevel) {
  if (minLevel <= 30) return 0;
  if (minLevel <= 60) return 1;
  if (minLevel <= 100) return 2;
  if (minLevel <= 120) return 3;
  return 4;
}

}  // namespace

int cltItemManager::GetBreakItem(int unique) const {
  const cltItemInfo* info = GetItemInfo(unique, 0);
  return info != nullptr ? kBreakItems[FirstBreakBand(info->requirement.minLevel)] : 0;
}

bool cltItemManager::IsBreakItemFor(int unique, int candidate) const {
  const cltItemInfo* info = GetItemInfo(unique, 0);
  if (info == nullptr) return false;
  for (int i = FirstBreakBand(info->requirement.minLevel); i < 5; ++i) {
    if (kBreakItems[i] == candidate) return true;
  }
  return false;
}

int cltItemManager::FindHeldItem(const ItemPersonView* person, int unique) const {
  if (person == nullptr || unique <= 0) return 0;
  for (int sol = 0; sol <= 8; ++sol) {
    const cltItem* items = person->GetSolItems(sol);
    if (items == nullptr || person->GetSolKind(sol) <= 0) continue;
    for (int slot = 0; slot < ItemPersonView::kItemSlots; ++slot) {
      if (items[slot].unique == unique) return unique;
    }
  }
  return 0;
}

int cltItemManager::FindHeldBreakItem(int unique, const ItemPersonView* person) const {
  const cltItemInfo* info = GetItemInfo(unique, 0);
  if (info == nullptr) return 0;
  for (int i = FirstBreakBand(info->requirement.minLevel); i < 5; ++i) {
    if (FindHeldItem(person, kBreakItems[i]) != 0) return kBreakItems[i];
  }
  return 0;
}

int cltItemManager::GetUniversalBreakItem(int unique) const {
  return GetItemIndex(unique, 0) != 0 ? kUniversalBreakItem : 0;
}

bool cltItemManager::IsUniversalBreakItem(int unique, int candidate) const {
  return GetItemIndex(unique, 0) != 0 && candidate == kUniversalBreakItem;
}

int cltItemManager::FindHeldUniversalBreakItem(int, const ItemPersonView* person) const {
  return FindHeldItem(person, kUniversalBreakItem);
}

int cltItemManager::GetStrengthenNeedCount(const cltItem& item) {
  const int level = item.GetEnchantLevel();
  return level >= 0 ? level + 1 : 1;
}

int cltItemManager::GetRepairUnits(const cltItem& item) const {
  if (GetItemIndex(item.unique, 0) != 0 && item.marker == cltItem::kMarkerSealed) return 10;
  if (item.durability < item.maxDurability) return (item.maxDurability - item.durability - 1) / 10 + 1;
  return 0;
}

int cltItemManager::TradeGroupOf(int unique) const {
  const cltItemInfo* info = GetItemInfo(unique, 0);
  if (info == nullptr) return 0;
  const int type = info->typeIndex;
  const bool traded = (type >= 1 && type <= 15) || (type >= kRing && type <= kSaw);
  return traded ? info->tradeGroup : 0;
}

bool cltItemManager::GetTradeValueA(int unique, int* out) const {
  const int group = TradeGroupOf(unique);
  const int value = group > 0 ? specialStrengthen_->GetStone(group) : 0;
  if (value <= 0 || out == nullptr) return false;
  *out = value;
  return true;
}

bool cltItemManager::GetTradeValueB(int unique, int* out) const {
  const int group = TradeGroupOf(unique);
  const int value = group > 0 ? weaponChange_->GetStone(group) : 0;
  if (value <= 0 || out == nullptr) return false;
  *out = value;
  return true;
}

int cltItemManager::GetExpBookExchange(int unique) const {
  const cltItemInfo* info = GetItemInfo(unique, 0);
  if (info == nullptr || info->useCode != kUseAddExpBook) return 0;
  switch (info->useSubCode) {
    case 4:
      return 19901;
    case 5:
      return 19902;
    case 7:
      return 19912;
    case 8:
      return 19911;
    default:
      return 0;
  }
}

int cltItemManager::GetCraftExpBookExchange(int unique) const {
  const cltItemInfo* info = GetItemInfo(unique, 0);
  if (info == nullptr || info->useCode != kUseAddCraftExpBook) return 0;
  switch (info->useSubCode) {
    case 23:
      return 19908;
    case 24:
      return 19909;
    case 25:
      return 19910;
    case 26:
      return 19451;
    default:
      return 0;
  }
}

const char16_t* cltItemManager::GetModelCodeIfType(int unique, std::uint32_t typeBits) const {
  if (!TypeHasFlag(unique, typeBits)) return nullptr;
  const cltItemInfo* info = GetItemInfo(unique, 0);
  return info != nullptr ? info->GetModelCode() : nullptr;
}

bool cltItemManager::IsAuctionItem(const cltItem& item) const {
  const cltItemInfo* info = GetItemInfo(item.unique, 0);
  return info != nullptr && (GetTypeFlags(item.unique) & 0x8000) != 0 && (info->flags & 1024) != 0 &&
         item.marker != 2;
}

// ---- Use requirements ----

namespace {

constexpr std::uint64_t kKindAttribute41 = 1ull << 41;
constexpr int kJobBomb = 4;
constexpr int kRequirementTextSize = 1024;
constexpr int kLineSize = 256;

bool Fail(cltItemUseReason* out, int code, int detail = 0) {
  if (out != nullptr) {
    *out = cltItemUseReason{};
    out->code = code;
    out->detail[0] = detail;
  }
  return false;
}

}  // namespace

bool cltItemManager::CanUseItem(int unique, const ItemPersonView* person, int solSlot,
                                cltItemUseReason* outReason) const {
  if (person == nullptr || solSlot < 0 || solSlot > 8 || person->GetSolKind(solSlot) <= 0) return false;
  const cltItemInfo* info = GetItemInfo(unique, 0);
  if (info == nullptr) return false;
  return CheckRequirements(info->requirement, info->typeIndex, *person, solSlot, outReason);
}

bool cltItemManager::CheckRequirements(const cltItemRequirement& block, int itemType,
                                       const ItemPersonView& person, int solSlot,
                                       cltItemUseReason* outReason) const {
  const int kind = person.GetSolKind(solSlot);
  const int level = person.GetSolLevel(solSlot);
  if (block.minLevel != 0 && level < block.minLevel) return Fail(outReason, 11);
  if (block.maxLevel != 0 && level > block.maxLevel) return Fail(outReason, 13);
  if (block.maxStatPoints != 0 && person.GetSolStatPointSum(solSlot) >= block.maxStatPoints) {
    return Fail(outReason, 38);
  }
  if (block.maxRank != 0) {
    const int counter = static_cast<std::int8_t>(person.GetSolCounter(solSlot));
    if (counter >= block.maxRank || counter >= 30) return Fail(outReason, 39);
  }
  if (block.jobTypeRule != 0) {
    const int job = person.GetKindJobType(kind);
    bool met;
    if (block.jobTypeRule == kJobBomb) {
      met = job == kJobBomb;
    } else if (job == kJobBomb) {
      met = itemType != kEarring && itemType != kBracelet && block.jobTypeRule == 2;
    } else {
      met = block.jobTypeRule == job;
    }
    if (!met) return Fail(outReason, 93);
  }
  const int group = person.GetKindGroupValue(kind);
  if (block.allowGroupA == 0 && group == 1) return Fail(outReason, 85);
  if (block.allowGroupB == 0 && group != 1) return Fail(outReason, 84);
  if (!person.KindMayUseItemType(kind, itemType)) return Fail(outReason, 91);
  if ((block.requirementFlags & 0x1) != 0 && person.GetServiceValue() == 0) return Fail(outReason, 96);
  if ((block.requirementFlags & 0x2) != 0 && !person.KindHasAttribute(kind, kKindAttribute41)) {
    return Fail(outReason, 97);
  }
  if ((block.requirementFlags & 0x4) != 0 && person.KindHasAttribute(kind, kKindAttribute41)) {
    return Fail(outReason, 98);
  }
  if (block.reqSkill != 0 && person.GetSolSkillLevel(solSlot, block.reqSkill) < block.reqSkillLevel) {
    return Fail(outReason, 99);
  }
  if (block.reqItemUnique != 0) return FindRequiredItem(block, person, nullptr, outReason);
  return true;
}

bool cltItemManager::FindRequiredItem(const cltItemRequirement& block, const ItemPersonView& person,
                                      cltItemPosition* outPosition, cltItemUseReason* outReason) const {
  bool held = false;
  for (int sol = 0; sol <= 8; ++sol) {
    const cltItem* items = person.GetSolItems(sol);
    if (items == nullptr || person.GetSolKind(sol) <= 0) continue;
    for (int slot = 0; slot < ItemPersonView::kItemSlots; ++slot) {
      if (items[slot].unique == 0 || items[slot].unique != block.reqItemUnique) continue;
      held = true;
      if (items[slot].count < block.reqItemCount) continue;
      if (outPosition != nullptr) {
        *outPosition = cltItemPosition{1, 0, sol, slot, person.GetSolUnique(sol)};
      }
      return true;
    }
  }
  return Fail(outReason, held ? 101 : 100, block.reqItemUnique);
}

bool cltItemManager::GetRequirementText(const cltItemRequirement& block, char16_t* out) const {
  if (out == nullptr) return false;
  bool wrote = false;
  char16_t line[kLineSize];
  const auto add = [&](const char16_t* templ, std::initializer_list<SafeFormatArg> args) {
    SafeFormat(line, kLineSize, templ, args);
    Append(out, kRequirementTextSize, line);
    wrote = true;
  };
  if (block.minLevel != 0) add(GetItemHelperText(109), {block.minLevel});
  if (block.maxLevel != 0) add(GetItemHelperText(block.useHeroStats == 1 ? 1 : 2), {block.maxLevel});
  if (block.maxStatPoints != 0) {
    add(GetItemHelperText(212), {static_cast<std::int64_t>(block.maxStatPoints) * 5});
  }
  if (block.maxRank != 0) add(GetItemHelperText(371), {block.maxRank});
  if (block.allowGroupA == 1 && block.allowGroupB == 0) add(GetItemHelperText(111), {});
  if (block.allowGroupA == 0 && block.allowGroupB == 1) add(GetItemHelperText(112), {});
  if (block.jobTypeRule != 0 && services_.getJobTypeText) {
    const char16_t* job = services_.getJobTypeText(block.jobTypeRule);
    if (job != nullptr) add(GetInterfaceText(363), {job});
  }
  if ((block.requirementFlags & 0x1) != 0) add(GetItemHelperText(210), {});
  if ((block.requirementFlags & 0x2) != 0) add(GetItemHelperText(209), {});
  if ((block.requirementFlags & 0x4) != 0) add(GetItemHelperText(650), {});
  if ((block.requirementFlags & 0x8) != 0) add(GetItemHelperText(437), {});
  if (block.reqSkill != 0 && services_.skills != nullptr) {
    char16_t skillName[64] = {};
    if (services_.skills->GetSkillName(block.reqSkill, skillName)) {
      add(GetItemHelperText(325), {static_cast<const char16_t*>(skillName), block.reqSkillLevel});
    }
  }
  if (block.reqItemUnique != 0) {
    const char16_t* itemName = GetItemName(block.reqItemUnique, 0);
    if (itemName == nullptr) return false;
    FormatParamText(line, kLineSize, GetItemHelperText(1279), u"itemname", itemName, u"$itemnum",
                    block.reqItemCount);
    Append(out, kRequirementTextSize, line);
    wrote = true;
  }
  return wrote;
}

// ---- Equipment totals ----

template <typename Getter>
int cltItemManager::SumOver(const cltItem* items, const int* slots, int slotCount, Getter getter) const {
  if (items == nullptr) return 0;
  std::int64_t sum = 0;
  for (int i = 0; i < slotCount; ++i) sum += getter(items[slots[i]], slots[i]);
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

namespace {
constexpr int kStatSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
constexpr int kEquipStatSlots[] = {0, 1, 7, 8, 11, 12, 14};
constexpr int kRingSlots[] = {11, 12};
constexpr int kWeaponSlots[] = {0, 1};
constexpr int kValue15Slots[] = {7, 8, 9, 10, 11, 12, 14};
constexpr int kPlain2Slots[] = {0, 7, 8, 9, 10, 13, 14};
constexpr int kAccessorySlots[] = {7, 8, 9, 10, 14};
constexpr int kAllEquipSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
template <std::size_t N>
constexpr int Count(const int (&)[N]) {
  return static_cast<int>(N);
}
}  // namespace

int cltItemManager::SumStatBonus(int number, const cltItem* items, int cap, int reduced) const {
  if (number < 1 || number > 4) return 0;
  return SumOver(items, kStatSlots, Count(kStatSlots), [&](const cltItem& item, int slot) {
    int value = 0;
    switch (number) {
      case 1:
        value = item.GetStatBonus1(*this, cap, reduced);
        break;
      case 2:
        value = item.GetStatBonus2(*this, cap, reduced);
        break;
      case 3:
        value = item.GetStatBonus3(*this, cap, reduced);
        break;
      default:
        value = item.GetStatBonus4(*this, cap, reduced);
        break;
    }
    if (slot == 1 && IsWeaponLikeType(GetTypeIndex(item.unique))) value /= 3;
    return value;
  });
}

int cltItemManager::SumEquipStat3(const cltItem* items, int cap, int reduced) const {
  return SumOver(items, kStatSlots, Count(kStatSlots),
                 [&](const cltItem& item, int) { return item.GetEquipStat3(*this, cap, reduced); });
}

int cltItemManager::SumEquipStat(int number, const cltItem* items, int cap, int reduced) const {
  if (number != 1 && number != 2) return 0;
  return SumOver(items, kEquipStatSlots, Count(kEquipStatSlots), [&](const cltItem& item, int slot) {
    const int value =
        number == 1 ? item.GetEquipStat1(*this, cap, reduced) : item.GetEquipStat2(*this, cap, reduced);
    if (slot != 1) return value;
    const int type = GetTypeIndex(item.unique);
    if (type >= kArrow && type <= kBall) return value;
    if (type == kSummon) return 0;
    return value / 3;
  });
}

int cltItemManager::SumRingValue(int number, const cltItem* items, int cap, int reduced) const {
  if (number < 1 || number > 7) return 0;
  return SumOver(items, kRingSlots, Count(kRingSlots),
                 [&](const cltItem& item, int) { return item.GetEquipValue(*this, number, cap, reduced); });
}

int cltItemManager::SumWeaponValue(int number, const cltItem* items, int cap, int reduced) const {
  if (number < 8 || number > 14) return 0;
  return SumOver(items, kWeaponSlots, Count(kWeaponSlots),
                 [&](const cltItem& item, int) { return item.GetEquipValue(*this, number, cap, reduced); });
}

int cltItemManager::SumEquipValue15(const cltItem* items, int cap, int reduced) const {
  return SumOver(items, kValue15Slots, Count(kValue15Slots),
                 [&](const cltItem& item, int) { return item.GetEquipValue15(*this, cap, reduced); });
}

int cltItemManager::SumEquipPlainValue2(const cltItem* items) const {
  return SumOver(items, kPlain2Slots, Count(kPlain2Slots),
                 [&](const cltItem& item, int) { return item.GetEquipPlainValue2(*this); });
}

int cltItemManager::SumAccessoryValue1(const cltItem* items) const {
  return SumOver(items, kAccessorySlots, Count(kAccessorySlots),
                 [&](const cltItem& item, int) { return item.GetAccessoryValue1(*this); });
}

int cltItemManager::SumAccessoryValue2(const cltItem* items) const {
  return SumOver(items, kAccessorySlots, Count(kAccessorySlots),
                 [&](const cltItem& item, int) { return item.GetAccessoryValue2(*this); });
}

int cltItemManager::SumEquipPlainValue1(const cltItem* items) const {
  return SumOver(items, kAllEquipSlots, Count(kAllEquipSlots),
                 [&](const cltItem& item, int) { return item.GetEquipPlainValue1(*this); });
}

int cltItemManager::GetAttackTypeOfItem(const cltItem& item) const { return item.GetAttackType(*this); }

int cltItemManager::GetWeaponValue1OfItem(const cltItem& item) const { return item.GetWeaponValue1(*this); }

int cltItemManager::GrantedMagicLevel(const cltItemInfo& info, const cltItem& item, int blockType) {
  if (blockType == 2) return 1;
  const std::int64_t level =
      static_cast<std::int64_t>(static_cast<int>(item.enchant) - cltItem::kEnchantBias) *
          info.grantedMagic[3] / 10 +
      info.grantedMagic[2];
  return static_cast<int>(std::clamp<std::int64_t>(level, INT32_MIN, INT32_MAX));
}

// ---- Item types and the loading of the item tables ----

namespace {

struct TypeRow {
  int number;
  const char16_t* code;
  std::uint32_t flags;
  int value;
  int nameKey;
};

const TypeRow kItemTypes[cltItemManager::kItemTypeCount] = {
    {1, u"SWORD", 0x0006D419, 1, 50},         {2, u"SPEAR", 0x0006D419, 1, 51},
    {3, u"AXE", 0x0006D419, 1, 52},           {4, u"BOW", 0x0006D419, 1, 53},
    {5, u"GUN", 0x0006D419, 1, 54},           {6, u"STAFF", 0x0006D419, 1, 55},
    {7, u"CANNON", 0x0006D419, 1, 56},        {8, u"MECH", 0x001A0088, 2, 57},
    {9, u"HELMET", 0x0006D629, 1, 58},        {10, u"ARMOR", 0x0006D229, 1, 59},
    {11, u"GLOVE", 0x0006D229, 1, 60},        {12, u"PANTS", 0x0006D229, 1, 61},
    {13, u"BOOTS", 0x0006D229, 1, 62},        {14, u"SHIELD", 0x000ED449, 1, 63},
    {15, u"ORB", 0x001ED049, 1, 64},          {16, u"ARROW", 0x001A0088, 2, 65},
    {17, u"BULLET", 0x001A0088, 2, 66},       {18, u"BALL", 0x001A0088, 2, 67},
    {19, u"SUMMON", 0x001A0080, 2, 68},       {20, u"CAP", 0x00021601, 1, 69},
    {21, u"DECORATION", 0x00021401, 1, 8},    {22, u"DRESS", 0x00021201, 1, 71},
    {23, u"NECK", 0x0016D109, 1, 75},         {24, u"RING", 0x0016D109, 1, 76},
    {25, u"GUITAR", 0x0006D419, 1, 5},        {26, u"SAW", 0x0006D419, 1, 4},
    {27, u"FOOD", 0x0000000C, 5, 77},         {28, u"HEAL", 0x0000800C, 5, 78},
    {29, u"MINERAL", 0x00001008, 0, 79},      {30, u"TREE", 0x00001000, 0, 80},
    {31, u"CLOTH", 0x00001008, 0, 81},        {32, u"BOOK", 0x00000008, 4, 82},
    {33, u"SCROLL", 0x0000000C, 5, 83},       {34, u"ACTIVESCROLL", 0x0000000C, 5, 114},
    {35, u"TREASUREMAP", 0x00000004, 0, 106}, {36, u"CRYSTAL", 0x0000000C, 0, 84},
    {37, u"JEM", 0x00000008, 0, 85},          {38, u"STONE", 0x00008008, 5, 86},
    {39, u"GUARDSTONE", 0x001A8008, 2, 3},    {40, u"ELEMENT", 0x00001000, 0, 87},
    {41, u"STAMP", 0x00001800, 0, 88},        {42, u"PACK", 0x00000004, 3, 89},
    {43, u"KIT", 0x00000801, 0, 90},          {44, u"KEY", 0x00000004, 0, 91},
    {45, u"EMOTION", 0x00000008, 0, 93},      {46, u"BUILDING", 0x00002008, 0, 94},
    {47, u"SOUL", 0x00001804, 0, 95},         {48, u"CHARM", 0x00120008, 2, 109},
    {49, u"RIDE", 0x00020001, 1, 110},        {50, u"METAL", 0x00000008, 0, 111},
    {51, u"FISH", 0x00010008, 0, 112},        {52, u"TOOL", 0x00000008, 0, 113},
    {53, u"TITLE", 0x00000006, 0, 115},       {54, u"ETC", 0x00000008, 0, 92},
    {55, u"QUEST", 0x0000080E, 6, 96},        {56, u"ART", 0x00001003, 0, 107},
    {57, u"SPECIAL", 0x00001002, 0, 116},     {58, u"EXTRA", 0x00000800, 0, 108},
    {59, u"ENERGY", 0x00000000, 0, 118},      {60, u"HOUSEFURNITURE", 0x00204809, 0, 6277},
    {61, u"HOUSESOFUM", 0x00204809, 0, 6297}, {62, u"HOUSEWALLPAPER", 0x00204809, 0, 6283},
    {63, u"HOUSEETC", 0x00204809, 0, 6293},   {64, u"HOUSETOOL", 0x00204809, 0, 6294},
    {65, u"EARRING", 0x00129101, 1, 6376},    {66, u"BRACELET", 0x00129101, 1, 6377},
};

// The loader list in reading order, 87 steps. Each per-type table brings
// its column layout; the tables read by a loader of their own (the pack
// table with its cash file, wood and cloth, the group item file, the
// nation table) name it, and the 24 house tables their constants.
const cltItemTableEntry kItemTables[] = {
    {u"Item\\Data\\ItemTypeSword.ndt", 1, &kSwordTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeSpear.ndt", 2, &kSpearTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeStaff.ndt", 6, &kStaffTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeAxe.ndt", 3, &kAxeTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeBow.ndt", 4, &kBowTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeGun.ndt", 5, &kGunTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeArmor.ndt", 10, &kArmorTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeHelmet.ndt", 9, &kHelmetTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeNeck.ndt", 23, &kNeckTableLayout, nullptr},
    {u"Item\\Data\\ItemTypePants.ndt", 12, &kPantsTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeBoots.ndt", 13, &kBootsTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeGlove.ndt", 11, &kGloveTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeHeal.ndt", 28, &kHealTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeFood.ndt", 27, &kFoodTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeCap.ndt", 20, &kCapTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeDecoration.ndt", 21, &kDecorationTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeDress.ndt", 22, &kDressTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeMineral.ndt", 29, &kMineralTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeTree.ndt", 30, &kTreeTableLayout, &cltItemManager::LoadTreeInfo},
    {u"Item\\Data\\ItemTypeCloth.ndt", 31, &kClothTableLayout, &cltItemManager::LoadTreeInfo},
    {u"Item\\Data\\ItemTypeRing.ndt", 24, &kRingTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeTitle.ndt", 53, &kTitleTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeEtc.ndt", 54, &kEtcTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeKey.ndt", 44, &kKeyTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeJem.ndt", 37, &kJemTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeCrystal.ndt", 36, &kCrystalTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeStamp.ndt", 41, &kStampTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeMech.ndt", 8, &kMechTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeCannon.ndt", 7, &kCannonTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeBook.ndt", 32, &kBookTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeScroll.ndt", 33, &kScrollTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeActiveScroll.ndt", 34, &kActiveScrollTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeTreasureMap.ndt", 35, &kTreasureMapTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeArrow.ndt", 16, &kArrowTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeBullet.ndt", 17, &kBulletTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeBall.ndt", 18, &kBallTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeSummon.ndt", 19, &kSummonTableLayout, nullptr},
    {u"Item\\Data\\ItemTypePack.ndt", 42, &kPackTableLayout, &cltItemManager::LoadPackInfo},
    {u"Item\\Data\\ItemTypeShield.ndt", 14, &kShieldTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeOrb.ndt", 15, &kOrbTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeStone.ndt", 38, &kStoneTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeGuardStone.ndt", 39, &kGuardStoneTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeKit.ndt", 43, &kKitTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeQuest.ndt", 55, &kQuestTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeElement.ndt", 40, &kElementTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeEmotion.ndt", 45, &kEmotionTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeBuilding.ndt", 46, &kBuildingTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeSoul.ndt", 47, &kSoulTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeCharm.ndt", 48, &kCharmTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeRide.ndt", 49, &kRideTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeMetal.ndt", 50, &kMetalTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeFish.ndt", 51, &kFishTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeTool.ndt", 52, &kToolTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeArt.ndt", 56, &kArtTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeSpecial.ndt", 57, &kSpecialTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeExtra.ndt", 58, &kExtraTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeEnergy.ndt", 59, &kEnergyTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeGuitar.ndt", 25, &kGuitarTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeSaw.ndt", 26, &kSawTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeEarRing.ndt", 65, &kEarRingTableLayout, nullptr},
    {u"Item\\Data\\ItemTypeBracelet.ndt", 66, &kBraceletTableLayout, nullptr},
    {u"Item/GroupItemInfo.dat", 0, nullptr, &cltItemManager::LoadGroupItemInfo},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Bed.ndt", 60, nullptr, nullptr, 100, 1, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Chair.ndt", 60, nullptr, nullptr, 100, 2, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Storage.ndt", 60, nullptr, nullptr, 100, 3, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Lathe.ndt", 60, nullptr, nullptr, 100, 4, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Desk.ndt", 60, nullptr, nullptr, 100, 5, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Bookcase.ndt", 60, nullptr, nullptr, 100, 6, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Sofa.ndt", 60, nullptr, nullptr, 100, 7, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Table.ndt", 60, nullptr, nullptr, 100, 8, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_SupperTable.ndt", 60, nullptr, nullptr, 100, 9, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Coathanger.ndt", 61, nullptr, nullptr, 101, 10, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Book.ndt", 61, nullptr, nullptr, 101, 11, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Curtain.ndt", 61, nullptr, nullptr, 101, 12, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Doll.ndt", 61, nullptr, nullptr, 101, 13, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Flowerpot.ndt", 61, nullptr, nullptr, 101, 14, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Frame.ndt", 61, nullptr, nullptr, 101, 15, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Lamp.ndt", 61, nullptr, nullptr, 101, 16, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Stand.ndt", 61, nullptr, nullptr, 101, 17, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Vase.ndt", 61, nullptr, nullptr, 101, 18, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Rug.ndt", 61, nullptr, nullptr, 101, 19, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Art.ndt", 61, nullptr, nullptr, 101, 20, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Wallpaper.ndt", 62, nullptr, nullptr, 102, 21, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Tile.ndt", 62, nullptr, nullptr, 102, 22, false},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Etc.ndt", 63, nullptr, nullptr, 103, 23, true},
    {u"Item\\Data\\HouseItem\\ItemTypeHouse_Tool.ndt", 64, nullptr, nullptr, 104, 24, false},
    {cltItemManager::kNationFile, 0, nullptr, &cltItemManager::ReadItemNationInfo},
};

}  // namespace

const cltItemTableEntry* cltItemManager::GetItemTableList(int* count) {
  if (count != nullptr) *count = static_cast<int>(sizeof(kItemTables) / sizeof(kItemTables[0]));
  return kItemTables;
}

void cltItemManager::RegisterItemTypes() {
  for (const TypeRow& row : kItemTypes) AddTypeInfo(row.number, row.flags, row.value, row.code, row.nameKey);
}

void cltItemManager::LoadItemTables(std::uint8_t) {
  for (const cltItemTableEntry& entry : kItemTables) {
    const std::string path = DataPath(entry.file, services_.language.c_str());
    if (entry.subKind > 0) {
      LoadHouseItemInfo(path, entry.craftSkill, entry.type, entry.subKind, entry.setsFlag1);
    } else if (entry.loader != nullptr) {
      (this->*entry.loader)(path, entry.type);
    } else if (entry.layout != nullptr) {
      cltItemTableLoader::Load(*this, path, entry.type, *entry.layout);
    }
  }
}
