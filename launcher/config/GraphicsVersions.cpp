#include "launcher/config/GraphicsVersions.h"

#include "support/NDataColumn.h"
#include "support/NDataTable.h"

bool GraphicsVersions::Load(std::u16string_view path) {
  nvidia = ati = intel = 0;
  NDataTable table;
  if (path.empty() || !table.Open(path)) return true;
  Read(table);
  return true;
}

void GraphicsVersions::Read(NDataTable& table) {
  std::int32_t row[3] = {nvidia, ati, intel};
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &row[0], 4},
      {NDataColumn::kInt32, &row[1], 4},
      {NDataColumn::kInt32, &row[2], 4},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  while (table.ReadRow()) {
    nvidia = row[0];
    ati = row[1];
    intel = row[2];
  }
  table.BindColumns(nullptr);
}
