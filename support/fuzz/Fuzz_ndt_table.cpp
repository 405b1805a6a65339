// Fuzz target: .ndt tables, headed or plain, read into columns of every type.
#include <cstddef>
#include <cstdint>

#include "platform/MessageBox.h"
#include "support/NDataTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::int32_t i32 = 0;
  std::int64_t i64 = 0;
  float f = 0;
  double d = 0;
  char s8[8];
  char s1[1];
  char16_t w8[4];
  char16_t w1[1];
  std::uint32_t hex = 0;
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &i32, 4},          {NDataColumn::kWString, w8, sizeof(w8)},
      {NDataColumn::kInt64, &i64, 8},          {NDataColumn::kFloat, &f, 4},
      {NDataColumn::kDouble, &d, 8},           {NDataColumn::kString, s8, sizeof(s8)},
      {NDataColumn::kHex32, &hex, 4},          {NDataColumn::kString, s1, sizeof(s1)},
      {NDataColumn::kWString, w1, sizeof(w1)}, {99, &i32, 4},
      {NDataColumn::kEnd, nullptr, 0},
  };
  NDataTable table;
  table.OpenMemory(data, size);
  table.BindColumns(columns);
  // Sections first (as the quest text loaders do), then the data rows.
  const bool sectioned = size > 0 && (data[0] & 1) != 0;
  if (sectioned) {
    table.SeekSection(u"<Title>", -1);
    table.ReadRow();
    table.SkipLines(size > 1 ? data[1] % 4 : 1);
    table.SeekSection(u"<Middle>", 1);
  } else {
    table.SkipToData(1);
  }
  for (int rows = 0; rows < 100000 && !table.IsEnd(); ++rows) {
    if (!table.ReadRow()) break;
  }
  table.ReadRow();
  platform::ClearMessageBoxLog();
  return 0;
}
