#pragma once
// A small item table of the common shape, read through the loaders' common
// frame: the seven common columns, then materials, craft unit, use name,
// a flag column, a "TRUE" class column, a truth column, durability, a
// period in days, an effect name and the help key. The tests and the fuzz
// target read tables of this shape the way every per-type loader does.
#include <cstdint>
#include <string>
#include <vector>

#include "game/item/ItemCodeTables.h"
#include "game/item/cltItemManager.h"
#include "game/item/cltItemTableReader.h"

namespace itemtest {

inline constexpr int kFixtureType = 27;  // FOOD

// Reads the table with `open` (a file or bytes in memory); returns the
// number of rows registered.
template <typename Opener>
int LoadFixtureTable(cltItemManager& manager, Opener open) {
  cltItemTableReader reader(manager);
  if (!open(reader)) return 0;
  char16_t materials[128] = {};
  std::int32_t craftUnit = 0;
  char16_t useName[32] = {};
  std::int32_t flagColumn = 0;
  char16_t classColumn[32] = {};
  std::int32_t truthColumn = 0;
  std::int32_t durability = 0;
  std::int32_t periodDays = 0;
  char16_t effectName[128] = {};
  std::int32_t helpKey = 0;
  reader.Bind({{NDataColumn::kWString, materials, sizeof(materials)},
               {NDataColumn::kInt32, &craftUnit, 4},
               {NDataColumn::kWString, useName, sizeof(useName)},
               {NDataColumn::kInt32, &flagColumn, 4},
               {NDataColumn::kWString, classColumn, sizeof(classColumn)},
               {NDataColumn::kInt32, &truthColumn, 4},
               {NDataColumn::kInt32, &durability, 4},
               {NDataColumn::kInt32, &periodDays, 4},
               {NDataColumn::kWString, effectName, sizeof(effectName)},
               {NDataColumn::kInt32, &helpKey, 4}});
  int added = 0;
  while (reader.NextRow()) {
    cltItemTableReader::RowRecord record;
    record.type = kFixtureType;
    record.categoryCode = 4;
    record.materials = materials;
    record.craftUnit = craftUnit;
    record.durability = durability;
    record.periodHours = cltItemTableReader::DaysToHours(periodDays);
    cltItemInfo* info = reader.AddRow(record);
    if (info == nullptr) continue;
    ++added;
    info->useCode = UseCodeFromName(useName);
    if (flagColumn != 0) info->SetFlag(0x2 | 0x4000);
    if (cltItemTableReader::IsTrue(classColumn)) info->AddUsableMask(1);
    info->foodFlag1 = cltItemTableReader::Truth(truthColumn);
    info->effectIndex = reader.EffectIndex(effectName);
    info->helpTextKey = helpKey;
  }
  return added;
}

}  // namespace itemtest
