// The house item tables (one format for the 24 sub-kinds; a row names its
// kind by unique and variant) and the per-language item nation table,
// which switches flag bits and the craft work of registered kinds.
#include <cstdint>
#include <string>
#include <vector>

#include "game/common/GameText.h"
#include "game/item/cltItemManager.h"
#include "platform/Text.h"
#include "support/NDataTable.h"
#include "support/TextTables.h"
#include "support/cltLogWriter.h"

namespace {

constexpr int kHouseCategory = 28;
constexpr int kHouseCraftUnit = 1;
constexpr int kMax16 = 32767;

// Sets the bit for a cell above 0, clears it for 0, leaves it below 0.
void SwitchFlag(cltItemInfo& info, std::int32_t cell, std::uint32_t bit) {
  if (cell > 0) {
    info.SetFlag(bit);
  } else if (cell == 0) {
    info.ClearFlag(bit);
  }
}

}  // namespace

void cltItemManager::LoadHouseItemInfo(const std::string& path, int craftSkill, int type, int subKind,
                                       bool setsFlag1) {
  NDataTable table;
  if (!table.Open(std::string_view(path))) return;
  ReadHouseItemTable(table, platform::Utf8ToUtf16(path), craftSkill, type, subKind, setsFlag1);
}

void cltItemManager::ReadHouseItemTable(NDataTable& table, const std::u16string& source, int craftSkill,
                                        int type, int subKind, bool setsFlag1) {
  std::int32_t unique = 0, variant = 0, houseValue2 = 0, nameKey = 0, tradeGroup = 0, iconSet = 0,
               iconIndex = 0;
  std::int32_t flagColumns[4] = {};
  std::int32_t craftWork = 0, houseValue1 = 0, craftLevel = 0, craftValue2 = 0, periodDays = 0,
               durability = 0;
  std::int32_t helpKey = 0, laterValues[11] = {}, truths[4] = {}, houseValue14 = 0;
  char16_t note[60] = {}, model[32] = {}, materials[128] = {};
  char mapCode[32] = {};
  std::vector<NDataColumn> columns = {
      {NDataColumn::kInt32, &unique, 4},     {NDataColumn::kWString, note, sizeof(note)},
      {NDataColumn::kInt32, &variant, 4},    {NDataColumn::kInt32, &houseValue2, 4},
      {NDataColumn::kInt32, &nameKey, 4},    {NDataColumn::kWString, model, sizeof(model)},
      {NDataColumn::kInt32, &tradeGroup, 4}, {NDataColumn::kInt32, &iconSet, 4},
      {NDataColumn::kInt32, &iconIndex, 4},  {NDataColumn::kString, mapCode, sizeof(mapCode)}};
  for (std::int32_t& cell : flagColumns) columns.push_back({NDataColumn::kInt32, &cell, 4});
  for (std::int32_t* cell : {&craftWork, &houseValue1, &craftLevel, &craftValue2, &periodDays, &durability})
    columns.push_back({NDataColumn::kInt32, cell, 4});
  columns.push_back({NDataColumn::kWString, materials, sizeof(materials)});
  columns.push_back({NDataColumn::kInt32, &helpKey, 4});
  for (std::int32_t& cell : laterValues) columns.push_back({NDataColumn::kInt32, &cell, 4});
  for (std::int32_t& cell : truths) columns.push_back({NDataColumn::kInt32, &cell, 4});
  columns.push_back({NDataColumn::kInt32, &houseValue14, 4});
  columns.push_back({NDataColumn::kEnd, nullptr, 0});
  table.BindColumns(columns.data());
  table.SkipToData(1);

  const auto refuse = [&](const char16_t* what, int value, int low, int high) {
    ProgramLogWriter().Print(services_.errorLog.c_str(),
                             u"%s: item %d: %s %d is outside %d..%d; the row is skipped.", source.c_str(),
                             unique, what, value, low, high);
  };
  while (!table.IsEnd() && table.ReadRow()) {
    // A row that cannot be indexed or kept in its fields is not registered.
    if (unique < 1 || unique > kMaxUnique) {
      refuse(u"item unique", unique, 1, kMaxUnique);
      continue;
    }
    if (variant < 0 || variant >= kVariantCount) {
      refuse(u"variant", variant, 0, kVariantCount - 1);
      continue;
    }
    if (durability < 0 || durability > kMax16) {
      refuse(u"durability", durability, 0, kMax16);
      continue;
    }
    if (craftLevel < 0 || craftLevel > kMax16) {
      refuse(u"craft level", craftLevel, 0, kMax16);
      continue;
    }
    cltItem defaultItem;
    defaultItem.InitWithDurability(unique, durability, 0);
    defaultItem.variant = static_cast<std::int16_t>(variant);
    cltItemCraftBlock craft;
    craft.craftWork = static_cast<std::uint32_t>(craftWork);
    craft.craftSkill = static_cast<std::int16_t>(craftSkill);
    craft.craftSkillLevel = static_cast<std::int16_t>(craftLevel);
    craft.craftValue2 = static_cast<std::uint32_t>(craftValue2);
    const cltItemRequirement requirement = cltItemRequirement::Make(0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0);
    const std::int64_t hours = static_cast<std::int64_t>(periodDays) * 24;
    const int periodHours =
        hours > INT32_MAX ? INT32_MAX : (hours < INT32_MIN ? INT32_MIN : static_cast<int>(hours));
    const int index =
        AddItemInfo(iconSet, iconIndex, GetItemText(nameKey), type, craft, requirement, model, materials,
                    kHouseCraftUnit, kHouseCategory, defaultItem, 0, periodHours, 1, subKind);
    cltItemInfo* info = index >= 0 ? GetItemInfoByIndex(index) : nullptr;
    if (info == nullptr) continue;
    info->SetMapCode(mapCode);
    if (flagColumns[0] != 0) info->SetFlag(0x2 | 0x4000);
    if (flagColumns[1] != 0) {
      info->SetFlag(0x4);
    } else {
      info->ClearFlag(0x4);
    }
    if (flagColumns[2] != 0) info->SetFlag(0x10);
    if (flagColumns[3] != 0) info->SetFlag(0x400);
    if (setsFlag1) info->SetFlag(0x1);
    info->SetFlag(0x20);
    info->tradeGroup = tradeGroup;
    info->helpTextKey = helpKey;
    info->houseValue[0] = houseValue1;
    info->houseValue[1] = houseValue2;
    for (int i = 0; i < 11; ++i) info->houseValue[2 + i] = laterValues[i];
    for (int i = 0; i < 4; ++i) info->houseFlag[i] = truths[i] > 0 ? 1 : 0;
    info->houseValue[13] = houseValue14;
  }
}

void cltItemManager::LoadItemNationInfo() {
  ReadItemNationInfo(DataPath(kNationFile, services_.language.c_str()), 0);
}

void cltItemManager::ReadItemNationInfo(const std::string& path, int) {
  NDataTable table;
  if (table.Open(std::string_view(path))) ApplyItemNationTable(table);
}

void cltItemManager::ApplyItemNationTable(NDataTable& table) {
  std::int32_t unique = 0;
  std::int32_t cells[5] = {};
  char16_t note[60] = {};
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &unique, 4},   {NDataColumn::kWString, note, sizeof(note)},
      {NDataColumn::kInt32, &cells[0], 4}, {NDataColumn::kInt32, &cells[1], 4},
      {NDataColumn::kInt32, &cells[2], 4}, {NDataColumn::kInt32, &cells[3], 4},
      {NDataColumn::kInt32, &cells[4], 4}, {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  constexpr std::uint32_t kBits[4] = {0x2, 0x4000, 0x4, 0x10};
  while (!table.IsEnd() && table.ReadRow()) {
    const int index = GetItemIndex(unique, 0);
    if (index < 1) continue;
    cltItemInfo* info = GetItemInfoByIndex(index);
    if (info == nullptr) continue;
    for (int i = 0; i < 4; ++i) SwitchFlag(*info, cells[i], kBits[i]);
    if (cells[4] >= 0) info->craft.craftWork = static_cast<std::uint32_t>(cells[4]);
  }
}
