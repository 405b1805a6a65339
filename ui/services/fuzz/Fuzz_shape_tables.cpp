// Fuzz target: a shape table read into every kind of the appearance code
// table, then the lookups.
#include <cstddef>
#include <cstdint>

#include "platform/MessageBox.h"
#include "support/NDataTable.h"
#include "ui/services/cltShapeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::RecordMessageBoxes(true);
  cltShapeManager manager;
  for (int kind = 0; kind < cltShapeCodeTable::kKinds; ++kind) {
    NDataTable table;
    if (table.OpenMemory(data, size)) manager.LoadKind(kind, table);
  }
  platform::ClearMessageBoxLog();
  const cltShapeCodeTable& codes = manager.GetCodeTable();
  char out[cltShapeCode::kNameLength] = {};
  for (std::uint16_t code = 0; code < 4; ++code) {
    codes.GetHeadCodeText(code);
    codes.GetHairCodeText(code);
    codes.GetHairMap(code, out);
  }
  return 0;
}
