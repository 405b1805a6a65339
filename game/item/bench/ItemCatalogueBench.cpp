// The item catalogue: a full-size item table (5499 rows, the catalogue's
// capacity) read through the loaders' common frame with the material pass,
// and lookups by unique.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/item/tests/ItemTableFixture.h"
#include "platform/MessageBox.h"

namespace {

std::vector<std::uint8_t> MakeTable() {
  std::u16string text = u"\xFEFF<data>\r\nheading\r\n";
  for (int unique = 1; unique <= 5499; ++unique) {
    const std::u16string u = std::u16string(std::to_string(unique).begin(), std::to_string(unique).end());
    const std::u16string material = unique > 2 ? std::u16string(std::to_string(unique - 1).begin(),
                                                                 std::to_string(unique - 1).end()) +
                                                      u"(2)+1(3)"
                                                : u"NULL";
    text += u + u"\tnote\t" + u + u"\tMDL\t1\t2\tRARE\t" + material +
            u"\t1\tUSE_CLEARPOISON\t1\tTRUE\t1\t100\t3\tNULL\t0\r\n";
  }
  text += u"<end>\r\n";
  std::vector<std::uint8_t> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return bytes;
}

void BM_LoadItemTable(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = MakeTable();
  for (auto _ : state) {
    cltItemManager manager;
    manager.RegisterItemTypes();
    const int added = itemtest::LoadFixtureTable(
        manager, [&](cltItemTableLoader& r) { return r.OpenMemory(bytes.data(), bytes.size()); });
    manager.ParseMaterialLists();
    benchmark::DoNotOptimize(added);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
  platform::ClearMessageBoxLog();
}
BENCHMARK(BM_LoadItemTable)->Unit(benchmark::kMillisecond);

void BM_LookupByUnique(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = MakeTable();
  cltItemManager manager;
  manager.RegisterItemTypes();
  itemtest::LoadFixtureTable(manager, [&](cltItemTableLoader& r) { return r.OpenMemory(bytes.data(), bytes.size()); });
  int unique = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(manager.GetItemInfo(unique, 0));
    benchmark::DoNotOptimize(manager.IsCountableItem(unique));
    unique = unique % 5499 + 1;
  }
}
BENCHMARK(BM_LookupByUnique);

}  // namespace
BENCHMARK_MAIN();
