#include "net/ReadServerIPTable.h"

#include <cstring>

#include "support/NDataColumn.h"
#include "support/NDataTable.h"

namespace {

constexpr std::int32_t kColumnSize = 32;

void CopyAddress(char* destination, const char* column) {
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(kColumnSize) && column[n] != '\0') ++n;
  if (n > static_cast<std::size_t>(kServerAddressSize - 1)) n = kServerAddressSize - 1;
  std::memcpy(destination, column, n);
  destination[n] = '\0';
}

}  // namespace

int ReadServerIPTable(char* primary, char* alternative, std::int32_t frontServerRow, std::string_view path) {
  if (primary == nullptr || alternative == nullptr) return 0;
  NDataTable table;
  if (!table.Open(path)) return 0;
  char primaryColumn[kColumnSize + 1] = {};
  char alternativeColumn[kColumnSize + 1] = {};
  const NDataColumn columns[] = {
      {NDataColumn::kString, primaryColumn, kColumnSize},
      {NDataColumn::kString, alternativeColumn, kColumnSize},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  const std::int32_t wanted = frontServerRow < 0 ? 0 : frontServerRow;
  std::int32_t row = 0;
  while (!table.IsEnd()) {
    if (!table.ReadRow()) continue;  // a row that does not read is not counted
    if (row == wanted) {
      CopyAddress(primary, primaryColumn);
      CopyAddress(alternative, alternativeColumn);
      return 1;
    }
    ++row;
  }
  return 0;
}
