#include "game/item/cltColorGradeTable.h"

#include <string_view>

#include "game/item/ItemCodeTables.h"
#include "support/NDataTable.h"

void cltColorGradeTable::Load(const std::string& path) {
  NDataTable table;
  if (table.Open(std::string_view(path))) ReadTable(table);
}

void cltColorGradeTable::ReadTable(NDataTable& table) {
  char16_t code[32] = {};
  char16_t note[32] = {};
  std::int32_t red = 0;
  std::int32_t green = 0;
  std::int32_t blue = 0;
  const NDataColumn columns[] = {{NDataColumn::kWString, code, static_cast<std::int32_t>(sizeof(code))},
                                 {NDataColumn::kWString, note, static_cast<std::int32_t>(sizeof(note))},
                                 {NDataColumn::kInt32, &red, 4},
                                 {NDataColumn::kInt32, &green, 4},
                                 {NDataColumn::kInt32, &blue, 4},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  while (!table.IsEnd() && table.ReadRow()) {
    const int grade = GradeFromName(code);
    if (grade < 0 || grade >= kGrades) continue;
    colors_[grade] = (static_cast<std::uint32_t>(red) & 0xFFu) |
                     ((static_cast<std::uint32_t>(green) & 0xFFu) << 8) |
                     ((static_cast<std::uint32_t>(blue) & 0xFFu) << 16);
  }
}

std::uint32_t cltColorGradeTable::GetColor(int grade) const {
  return grade >= 0 && grade < kGrades ? colors_[grade] : 0;
}
