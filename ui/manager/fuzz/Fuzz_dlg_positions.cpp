// Fuzz target: the two saved-position files. The first two bytes give the
// length of the name file's part; the rest is the position file. Both are
// read, the windows bound and their values asked for.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/manager/cltDlgPositionSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::size_t split = static_cast<std::size_t>(data[0] | (data[1] << 8));
  data += 2;
  size -= 2;
  if (split > size) split = size;
  const std::vector<std::uint8_t> names(data, data + split);
  const std::vector<std::uint8_t> positions(data + split, data + size);

  // No files here: the store starts empty and reads the bytes; its table
  // of root names starts unused for every input.
  static RememberedDialogName table[kRememberedDialogNameCount];
  InitRememberedDialogNames(table);
  static cltDlgPositionSave fresh(table, "", "");
  InitRememberedDialogNames(table);
  fresh.LoadFromBytes(names, positions);
  int id = 1;
  for (std::size_t t = 0; t < kRememberedDialogNameCount; ++t, id += 37) {
    fresh.GetSavedX(id, table[t].m_szName);
    fresh.GetExtra(id, table[t].m_szName);
    fresh.StorePosition(id, 5000, -5000, 300, 200);
  }
  for (int i = 0; i < fresh.GetNameCount(); ++i) fresh.FindName(fresh.GetByName(i)->m_szName);
  return 0;
}
