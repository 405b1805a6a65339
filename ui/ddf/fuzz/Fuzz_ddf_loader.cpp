// Fuzz target: dialog descriptions (.ddf), their records, and building a
// dialog and every control of the file from them.
#include <cstddef>
#include <cstdint>

#include "ui/ddf/CDUIDdfLoader.h"
#include "ui/toolkit/CDUIDialog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CDUIDdfLoader loader;
  loader.LoadBytes(data, size);
  // The first record, as a window places itself after creation.
  if (const CDUIDdfRecord* first = loader.GetRecord(0)) {
    volatile int x = first->m_x;
    (void)x;
  }
  for (int i = 0; i < loader.GetRecordCount(); ++i) {
    const CDUIDdfRecord* record = loader.GetRecord(i);
    if (record->m_nKind != kDdfDialog) continue;
    CDUIDialog dialog;
    if (!loader.CreateDialog(&dialog, 7, record->m_szName, nullptr, 0, 0)) continue;
    for (int j = 0; j < loader.GetRecordCount(); ++j) {
      CDUIControl* member = nullptr;
      loader.BindControl(&member, 100 + j, nullptr, j);
      loader.BindControl(&member, 100 + j, loader.GetRecord(j)->m_szName);
    }
    break;
  }
  return 0;
}
