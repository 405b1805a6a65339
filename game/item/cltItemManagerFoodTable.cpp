// The table loader of food: one record per row with its use, effect,
// percentage, flags, craft recipe and the two food values.
#include <cstdint>

#include "game/item/ItemCodeTables.h"
#include "game/item/cltItemManager.h"
#include "game/item/cltItemTableReader.h"

namespace {

constexpr int kFoodCategory = 4;
constexpr int kFoodCraftSkill = 18;
constexpr int kMaxCraftLevel = 32767;  // the craft-skill level is a 16-bit field

}  // namespace

void cltItemManager::LoadFoodInfo(const std::string& path, int type) {
  cltItemTableReader reader(*this);
  if (!reader.Open(path)) return;
  std::int32_t flag1 = 0;
  std::int32_t flag2 = 0;
  char16_t useName[32] = {};
  char16_t useSubName[32] = {};
  char16_t effectName[128] = {};
  std::int32_t percent = 0;
  std::int32_t flag8 = 0;
  char16_t firstRequirement[32] = {};
  std::int32_t flag4 = 0;
  std::int32_t flag10 = 0;
  std::int32_t craftWork = 0;
  std::int32_t craftLevel = 0;
  std::int32_t foodValue1 = 0;
  std::int32_t foodValue2 = 0;
  std::int32_t foodFlag1 = 0;
  std::int32_t foodFlag2 = 0;
  std::int32_t craftUnit = 0;
  char16_t materials[128] = {};
  char16_t unusedText[128] = {};
  std::int32_t miscValue1 = 0;
  std::int32_t helpKey = 0;
  reader.Bind({{NDataColumn::kInt32, &flag1, 4},
               {NDataColumn::kInt32, &flag2, 4},
               {NDataColumn::kWString, useName, sizeof(useName)},
               {NDataColumn::kWString, useSubName, sizeof(useSubName)},
               {NDataColumn::kWString, effectName, sizeof(effectName)},
               {NDataColumn::kInt32, &percent, 4},
               {NDataColumn::kInt32, &flag8, 4},
               {NDataColumn::kWString, firstRequirement, sizeof(firstRequirement)},
               {NDataColumn::kInt32, &flag4, 4},
               {NDataColumn::kInt32, &flag10, 4},
               {NDataColumn::kInt32, &craftWork, 4},
               {NDataColumn::kInt32, &craftLevel, 4},
               {NDataColumn::kInt32, &foodValue1, 4},
               {NDataColumn::kInt32, &foodValue2, 4},
               {NDataColumn::kInt32, &foodFlag1, 4},
               {NDataColumn::kInt32, &foodFlag2, 4},
               {NDataColumn::kInt32, &craftUnit, 4},
               {NDataColumn::kWString, materials, sizeof(materials)},
               {NDataColumn::kWString, unusedText, sizeof(unusedText)},
               {NDataColumn::kInt32, &miscValue1, 4},
               {NDataColumn::kInt32, &helpKey, 4}});
  while (reader.NextRow()) {
    if (!reader.CheckCell(u"craft level", craftLevel, 0, kMaxCraftLevel)) continue;
    cltItemTableReader::RowRecord record;
    record.type = type;
    record.categoryCode = kFoodCategory;
    record.craft.craftWork = static_cast<std::uint32_t>(craftWork);
    record.craft.craftSkill = kFoodCraftSkill;
    record.craft.craftSkillLevel = static_cast<std::int16_t>(craftLevel);
    const std::uint32_t requirementFlags = cltItemTableReader::IsTrue(firstRequirement) ? 0x1 : 0;
    record.requirement = cltItemRequirement::Make(0, 0, 0, 0, 1, 1, 0, 0, requirementFlags, 0, 0);
    record.materials = materials;
    record.craftUnit = craftUnit;
    cltItemInfo* info = reader.AddRow(record);
    if (info == nullptr) continue;

    if (flag1 != 0) info->SetFlag(0x1);
    if (flag2 != 0) info->SetFlag(0x2 | 0x4000);
    if (flag8 != 0) info->SetFlag(0x8);
    if (flag4 != 0) {
      info->SetFlag(0x4);
    } else {
      info->ClearFlag(0x4);
    }
    if (flag10 != 0) info->SetFlag(0x10);
    info->useCode = UseCodeFromName(useName);
    info->useSubCode = UseSubCodeFromName(useSubName);
    info->effectIndex = reader.EffectIndex(effectName);
    info->SetPercent972(percent);
    info->foodValue1 = foodValue1;
    info->foodValue2 = foodValue2;
    info->foodFlag1 = cltItemTableReader::Truth(foodFlag1);
    info->foodFlag2 = cltItemTableReader::Truth(foodFlag2);
    info->miscValue1 = miscValue1;
    info->helpTextKey = helpKey;
  }
}
