#include "game/item/cltItem.h"

#include <cstring>

#include "game/common/GameText.h"
#include "game/item/cltItemInfo.h"
#include "game/item/cltItemManager.h"
#include "game/time/cltGameDate.h"
#include "platform/LittleEndian.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"

namespace {

constexpr int kNormalPercent[10] = {120, 140, 160, 180, 210, 240, 280, 320, 360, 400};
constexpr int kReducedPercent[10] = {105, 110, 115, 120, 125, 130, 135, 140, 145, 150};

// The record of a piece that may give values: none for an empty, unknown or
// broken piece.
const cltItemInfo* ValueRecord(const cltItemManager& manager, const cltItem& item) {
  if (item.unique == 0 || item.IsBroken()) return nullptr;
  return manager.GetItemInfo(item.unique, 0);
}

int CappedByte(const cltItem& item, int cap) {
  int byte = item.enchant;
  if (cap > 0 && byte >= cap + cltItem::kEnchantBias) byte = cap + cltItem::kEnchantBias;
  return byte;
}

void AppendText(char16_t* out, std::size_t capacity, std::size_t* length, const char16_t* text) {
  if (text == nullptr) return;
  while (*text != 0 && *length + 1 < capacity) out[(*length)++] = *text++;
  out[*length] = 0;
}

}  // namespace

void cltItem::Clear() {
  *this = cltItem{};
  enchant = kEnchantBias;
  marker = 0;
}

void cltItem::Reset() {
  expiryStart = 0;
  expiryHours = 0;
  Clear();
}

void cltItem::Init(int newUnique) {
  Clear();
  unique = static_cast<std::int16_t>(newUnique);
  count = 1;
  enchant = kEnchantBias;
}

void cltItem::InitWithDurability(int newUnique, int newDurability, int newMarker) {
  Init(newUnique);
  marker = static_cast<std::uint8_t>(newMarker);
  durability = static_cast<std::int16_t>(newDurability);
  maxDurability = static_cast<std::int16_t>(newDurability);
}

void cltItem::CopyBasic(const cltItem& other) {
  const cltItem source = other;  // other may be this piece
  Clear();
  unique = source.unique;
  count = source.count;
  instanceData = source.instanceData;
}

void cltItem::SetCount(int value) {
  if (value < 0) value = 0;
  if (value > kMaxCount) value = kMaxCount;
  count = static_cast<std::int16_t>(value);
}

int cltItem::AddCount(int value) {
  std::int64_t sum = static_cast<std::int64_t>(count) + value;
  if (sum > kMaxCount) sum = kMaxCount;
  if (sum < INT16_MIN) sum = INT16_MIN;  // the field's own floor; no rule lowers it further
  count = static_cast<std::int16_t>(sum);
  return count;
}

void cltItem::SetEnchantLevel(int level) {
  int stored = level + kEnchantBias;
  if (stored < 0) stored = 0;
  if (stored > 255) stored = 255;
  enchant = static_cast<std::uint8_t>(stored);
}

bool cltItem::IsNotExpired(const cltGameDate* clock) const {
  if (clock == nullptr) return false;
  if (expiryHours > 0 && static_cast<std::int64_t>(expiryStart) + expiryHours < clock->GetHourNumber()) {
    return false;
  }
  return true;
}

int cltItem::GetTypeIndex(const cltItemManager& manager) const { return manager.GetTypeIndex(unique); }

std::uint32_t cltItem::GetTypeFlags(const cltItemManager& manager) const {
  return manager.GetTypeFlags(unique);
}

bool cltItem::IsPlainKind(const cltItemManager& manager) const {
  if (unique == 0) return true;
  const cltItemTypeInfo* type = manager.GetTypeInfo(unique);
  return type != nullptr && (type->typeFlags & cltItemTypeInfo::kFlagInstanceData) == 0;
}

const char16_t* cltItem::GetName(const cltItemManager& manager) const {
  const cltItemInfo* info = manager.GetItemInfoByIndex(manager.GetItemIndex(unique, 0));
  return info != nullptr ? info->name : nullptr;
}

bool cltItem::GetDisplayName(const cltItemManager& manager, char16_t* out) const {
  if (out == nullptr || unique == 0) return false;
  const int type = manager.GetTypeIndex(unique);
  if (manager.GetItemIndex(unique, 0) == 0) return false;
  const cltItemInfo* info = manager.GetItemInfo(unique, IsVariantType(type) ? variant : 0);
  if (info == nullptr) return false;
  constexpr std::size_t kCapacity = 64;
  char16_t text[kCapacity] = {};
  std::size_t length = 0;
  const int level = GetEnchantLevel();
  if (!IsPlainKind(manager) && level != 0) {
    char16_t prefix[16];
    SafeFormat(prefix, 16, level > 0 ? u"+%d " : u"-%d ", {level > 0 ? level : -level});
    AppendText(text, kCapacity, &length, prefix);
  }
  if (marker == kMarkerSealed) {
    AppendText(text, kCapacity, &length, GetInterfaceText(2817));
    AppendText(text, kCapacity, &length, u" ");
  }
  AppendText(text, kCapacity, &length, info->name);
  if (grade >= 1 && grade <= 4) AppendText(text, kCapacity, &length, GetTextMgrText(45 + grade));
  std::memcpy(out, text, sizeof(text));
  return true;
}

bool cltItem::GetDisplayNameWithCount(const cltItemManager& manager, char16_t* out) const {
  if (out == nullptr) return false;
  char16_t name[64];
  if (!GetDisplayName(manager, name)) return false;
  constexpr std::size_t kCapacity = 512;
  char16_t countText[kCapacity];
  SafeFormat(countText, kCapacity, GetTextMgrText(717), {static_cast<int>(count)});
  std::size_t length = 0;
  out[0] = 0;
  AppendText(out, kCapacity, &length, name);
  AppendText(out, kCapacity, &length, countText);
  return true;
}

bool cltItem::IsSameItem(const cltItemManager& manager, const cltItem* other, bool compareCount,
                         bool atLeast) const {
  if (other == nullptr || unique != other->unique) return false;
  if (compareCount) {
    if (atLeast ? count < other->count : count != other->count) return false;
  }
  if (IsPlainKind(manager)) return true;
  return expiryStart == other->expiryStart && expiryHours == other->expiryHours && grade == other->grade &&
         enchant == other->enchant && durability == other->durability &&
         maxDurability == other->maxDurability && variant == other->variant && subValue == other->subValue &&
         marker == other->marker;
}

bool cltItem::IsSameAsBasicCopy(const cltItemManager& manager, const cltItem* other, bool compareCount,
                                bool atLeast) const {
  if (other == nullptr) return false;
  cltItem basic;
  basic.CopyBasic(*other);
  return IsSameItem(manager, &basic, compareCount, atLeast);
}

bool cltItem::AddToStack(const cltItemManager& manager, const cltItem& item) {
  if (unique == 0) {
    *this = item;
    return true;
  }
  if (unique != item.unique || count >= kMaxCount) return false;
  if (!IsPlainKind(manager)) return false;
  AddCount(item.count);
  return true;
}

int cltItem::EnchantBonus(int value, int enchantByte, int reduced) {
  const int level = enchantByte - kEnchantBias;
  if (level < 1 || level > 10) return value;
  const int percent = reduced == 1 ? kReducedPercent[level - 1] : kNormalPercent[level - 1];
  // Table values are small; a product beyond the 32-bit range saturates
  // instead of wrapping round.
  const std::int64_t scaled = static_cast<std::int64_t>(value) * percent / 100;
  if (scaled > INT32_MAX) return INT32_MAX;
  if (scaled < INT32_MIN) return INT32_MIN;
  return static_cast<int>(scaled);
}

#define VM_SCALED_VALUE(Name, field)                                                         \
  int cltItem::Name(const cltItemManager& m, int cap, int reduced) const {                   \
    const cltItemInfo* info = ValueRecord(m, *this);                                         \
    return info != nullptr ? EnchantBonus(info->field, CappedByte(*this, cap), reduced) : 0; \
  }
VM_SCALED_VALUE(GetStatBonus1, statBonus1)
VM_SCALED_VALUE(GetStatBonus2, statBonus2)
VM_SCALED_VALUE(GetStatBonus3, statBonus3)
VM_SCALED_VALUE(GetStatBonus4, statBonus4)
VM_SCALED_VALUE(GetEquipStat1, equipStat1)
VM_SCALED_VALUE(GetEquipStat2, equipStat2)
VM_SCALED_VALUE(GetEquipStat3, equipStat3)
#undef VM_SCALED_VALUE

int cltItem::GetEquipValue(const cltItemManager& m, int number, int cap, int reduced) const {
  if (number < 1 || number > 14) return 0;
  const cltItemInfo* info = ValueRecord(m, *this);
  return info != nullptr ? EnchantBonus(info->equipValue[number - 1], CappedByte(*this, cap), reduced) : 0;
}

int cltItem::GetEquipValue15(const cltItemManager& m, int cap, int reduced) const {
  const cltItemInfo* info = ValueRecord(m, *this);
  if (info == nullptr) return 0;
  const bool noBonus =
      info->typeIndex == cltItemManager::kNeck || info->typeIndex == cltItemManager::kEarring;
  return EnchantBonus(info->equipValue[14], noBonus ? kEnchantBias : CappedByte(*this, cap), reduced);
}

int cltItem::GetAccessoryValue1(const cltItemManager& m) const {
  const cltItemInfo* info = ValueRecord(m, *this);
  return info != nullptr ? EnchantBonus(info->accessoryValue1, kEnchantBias, 0) : 0;
}

int cltItem::GetEquipPlainValue1(const cltItemManager& m) const {
  const cltItemInfo* info = unique != 0 ? m.GetItemInfo(unique, 0) : nullptr;
  return info != nullptr ? info->equipPlainValue1 : 0;
}

#define VM_PLAIN_VALUE(Name, field)                  \
  int cltItem::Name(const cltItemManager& m) const { \
    const cltItemInfo* info = ValueRecord(m, *this); \
    return info != nullptr ? info->field : 0;        \
  }
VM_PLAIN_VALUE(GetEquipPlainValue2, equipPlainValue2)
VM_PLAIN_VALUE(GetFoodValue1, foodValue1)
VM_PLAIN_VALUE(GetFoodValue2, foodValue2)
VM_PLAIN_VALUE(GetAccessoryValue2, accessoryValue2)
#undef VM_PLAIN_VALUE

int cltItem::GetJobTypeRule(const cltItemManager& m) const {
  const cltItemInfo* info = m.GetItemInfo(unique, 0);
  return info != nullptr ? info->requirement.jobTypeRule : 0;
}

int cltItem::GetAttackType(const cltItemManager& m) const {
  const cltItemInfo* info = m.GetItemInfo(unique, 0);
  return info != nullptr ? info->attackType : 0;
}

int cltItem::GetWeaponValue1(const cltItemManager& m) const {
  const cltItemInfo* info = m.GetItemInfo(unique, 0);
  return info != nullptr ? info->weaponValue1 : 0;
}

void cltItem::Write(std::uint8_t out[kRecordSize]) const {
  platform::le::WriteU16(out + 0, static_cast<std::uint16_t>(unique));
  platform::le::WriteU16(out + 2, static_cast<std::uint16_t>(count));
  platform::le::WriteU32(out + 4, instanceData);
  platform::le::WriteU16(out + 8, static_cast<std::uint16_t>(variant));
  platform::le::WriteU16(out + 10, static_cast<std::uint16_t>(subValue));
  platform::le::WriteU32(out + 12, static_cast<std::uint32_t>(expiryStart));
  platform::le::WriteU32(out + 16, static_cast<std::uint32_t>(expiryHours));
  out[20] = grade;
  out[21] = enchant;
  platform::le::WriteU16(out + 22, static_cast<std::uint16_t>(durability));
  platform::le::WriteU16(out + 24, static_cast<std::uint16_t>(maxDurability));
  out[26] = marker;
  out[27] = reserved27[0];
  out[28] = reserved27[1];
  out[29] = kitState;
  out[30] = reserved30[0];
  out[31] = reserved30[1];
}

void cltItem::Read(const std::uint8_t in[kRecordSize]) {
  unique = static_cast<std::int16_t>(platform::le::ReadU16(in + 0));
  count = static_cast<std::int16_t>(platform::le::ReadU16(in + 2));
  instanceData = platform::le::ReadU32(in + 4);
  variant = static_cast<std::int16_t>(platform::le::ReadU16(in + 8));
  subValue = static_cast<std::int16_t>(platform::le::ReadU16(in + 10));
  expiryStart = static_cast<std::int32_t>(platform::le::ReadU32(in + 12));
  expiryHours = static_cast<std::int32_t>(platform::le::ReadU32(in + 16));
  grade = in[20];
  enchant = in[21];
  durability = static_cast<std::int16_t>(platform::le::ReadU16(in + 22));
  maxDurability = static_cast<std::int16_t>(platform::le::ReadU16(in + 24));
  marker = in[26];
  reserved27[0] = in[27];
  reserved27[1] = in[28];
  kitState = in[29];
  reserved30[0] = in[30];
  reserved30[1] = in[31];
}

cltItem* CopyItem32(cltItem* destination, const cltItem* source) {
  if (source == nullptr) return nullptr;
  if (destination != nullptr) *destination = *source;
  return destination;
}
