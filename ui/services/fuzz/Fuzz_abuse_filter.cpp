// Fuzz target: the abuse filter over arbitrary word lists and texts. The
// input's first byte splits it into a word table and a UTF-16 text; the
// filtered text keeps its length and only gains "#".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/NDataTable.h"
#include "ui/services/CAbuseFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t split = 1 + (static_cast<std::size_t>(data[0]) * (size - 1)) / 255;
  NDataTable table;
  CAbuseFilter filter([] { return true; });
  if (table.OpenMemory(data + 1, split - 1)) filter.LoadTable(table);
  std::vector<char16_t> text;
  for (std::size_t i = split; i + 1 < size; i += 2) {
    const auto c = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    if (c != 0) text.push_back(c);
  }
  const std::vector<char16_t> before = text;
  text.push_back(0);
  filter.Check(text.data(), false);
  for (std::size_t i = 0; i < before.size(); ++i)
    if (text[i] != before[i] && text[i] != u'#') std::abort();
  if (text[before.size()] != 0) std::abort();
  if (filter.GetWordCount() > 0) CAbuseFilter::Mask(text.data(), filter.GetWord(0));
  return 0;
}
