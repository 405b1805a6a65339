// Fuzz target: 8-bit key=value files, their sections, values and rows.
#include <cstddef>
#include <cstdint>

#include "platform/MessageBox.h"
#include "support/NDataReaderA.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NDataReaderA reader;
  if (reader.Load(data, size, "fuzz.ndt")) {
    std::int32_t i32 = 0;
    double d = 0;
    char16_t text[16];
    char narrow[6];
    std::uint32_t hex = 0;
    reader.GetValue("Before", &i32, NDataColumn::kInt32, 0);
    if (reader.FindSection("Info")) {
      reader.GetValue("ItemUnique", &i32, NDataColumn::kInt32, 0);
      reader.GetValue("Name", text, NDataColumn::kWString, sizeof(text));
      reader.GetValue("Rate", &d, NDataColumn::kDouble, 0);
      reader.GetValue("Code", narrow, NDataColumn::kString, sizeof(narrow));
      reader.GetValue("Mask", &hex, NDataColumn::kHex32, 0);
    }
    std::int64_t i64 = 0;
    float f = 0;
    const NDataColumn columns[] = {
        {NDataColumn::kInt32, &i32, 4},
        {NDataColumn::kWString, text, sizeof(text)},
        {NDataColumn::kInt64, &i64, 8},
        {NDataColumn::kFloat, &f, 4},
        {NDataColumn::kString, narrow, sizeof(narrow)},
        {NDataColumn::kEnd, nullptr, 0},
    };
    reader.BindColumns(columns);
    if (reader.FindSection("Rows")) {
      for (int lines = 0; lines < 100000 && !reader.IsSectionEnd(); ++lines) {
        reader.ReadRow();
        reader.NextLine();
      }
    }
    reader.Rewind();
    for (int lines = 0; lines < 100000 && !reader.IsEnd(); ++lines) reader.NextLine();
  }
  platform::ClearMessageBoxLog();
  return 0;
}
