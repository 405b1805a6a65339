// The item catalogue: a full-size item table (5499 rows, the catalogue's
// capacity) registered through the common loading procedure with the
// material pass, next to a bare table-reader load of the same file with
// every cell converted; the resident memory of a loaded catalogue; and
// lookups by unique.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/item/tests/ItemTableFixture.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "support/NDataTable.h"

namespace {

std::u16string Wide(int value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// The generated table file, written once per run.
const std::string& TablePath() {
  static const std::string path = [] {
    std::u16string text = u"\xFEFF<data>\r\nheading\r\n";
    for (int unique = 1; unique <= 5499; ++unique) {
      const std::u16string material = unique > 2 ? Wide(unique - 1) + u"(2)+1(3)" : u"NULL";
      text += Wide(unique) + u"\tnote\t" + Wide(unique) + u"\tMDL\t1\t2\tRARE\t" + material +
              u"\t1\tUSE_CLEARPOISON\t1\tTRUE\t1\t100\t3\tNULL\t0\r\n";
    }
    text += u"<end>\r\n";
    std::vector<char> bytes;
    for (char16_t c : text) {
      bytes.push_back(static_cast<char>(c & 0xFF));
      bytes.push_back(static_cast<char>(c >> 8));
    }
    const std::string file =
        platform::TempDirectory() + "/vm_item_bench_" + std::to_string(platform::CurrentProcessId()) + ".ndt";
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }();
  return path;
}

// An empty catalogue (made with its own tables, which the data root of the
// run does not hold).
std::unique_ptr<cltItemManager> EmptyCatalogue() {
  ItemDataServices services;
  services.errorLog = "/dev/null";
  return std::make_unique<cltItemManager>(services);
}

// The item types, the table's rows and the material pass.
void RegisterRows(cltItemManager& manager) {
  manager.RegisterItemTypes();
  cltItemTableLoader::Load(manager, TablePath(), itemtest::kFixtureType, itemtest::kFixtureLayout);
  manager.ParseMaterialLists();
}

std::unique_ptr<cltItemManager> LoadCatalogue() {
  auto manager = EmptyCatalogue();
  RegisterRows(*manager);
  return manager;
}

// Registering the rows into an empty catalogue; the making of that
// catalogue (its index tables and the look-up of its own tables) counts
// only when `countMaking` is set. Releasing the full one never counts.
void RegisterRowsTimed(benchmark::State& state, bool countMaking) {
  for (auto _ : state) {
    if (!countMaking) state.PauseTiming();
    auto manager = EmptyCatalogue();
    if (!countMaking) state.ResumeTiming();
    RegisterRows(*manager);
    benchmark::DoNotOptimize(manager->GetItemCount());
    if (manager->GetItemCount() != 5499) state.SkipWithError("not every row was registered");
    state.PauseTiming();
    manager.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5499);
}

// The loading procedure, the records and the material pass.
void BM_RegisterRowsThroughTheLoader(benchmark::State& state) { RegisterRowsTimed(state, false); }
BENCHMARK(BM_RegisterRowsThroughTheLoader)->Unit(benchmark::kMillisecond);

// The same with the making of the empty catalogue counted in.
void BM_MakeAndLoadCatalogue(benchmark::State& state) { RegisterRowsTimed(state, true); }
BENCHMARK(BM_MakeAndLoadCatalogue)->Unit(benchmark::kMillisecond);

// The baseline: the same file read by the table reader alone, every row
// converted into the same 17 cells.
void BM_BareTableLoad(benchmark::State& state) {
  for (auto _ : state) {
    std::int32_t numbers[10] = {};
    char16_t texts[7][128] = {};
    const NDataColumn columns[] = {
        {NDataColumn::kInt32, &numbers[0], 4}, {NDataColumn::kWString, texts[0], 120},
        {NDataColumn::kInt32, &numbers[1], 4}, {NDataColumn::kWString, texts[1], 64},
        {NDataColumn::kInt32, &numbers[2], 4}, {NDataColumn::kInt32, &numbers[3], 4},
        {NDataColumn::kWString, texts[2], 64}, {NDataColumn::kWString, texts[3], 256},
        {NDataColumn::kInt32, &numbers[4], 4}, {NDataColumn::kWString, texts[4], 64},
        {NDataColumn::kInt32, &numbers[5], 4}, {NDataColumn::kWString, texts[5], 64},
        {NDataColumn::kInt32, &numbers[6], 4}, {NDataColumn::kInt32, &numbers[7], 4},
        {NDataColumn::kInt32, &numbers[8], 4}, {NDataColumn::kWString, texts[6], 256},
        {NDataColumn::kInt32, &numbers[9], 4}, {NDataColumn::kEnd, nullptr, 0}};
    NDataTable table;
    if (!table.Open(std::string_view(TablePath()))) state.SkipWithError("the table cannot be read");
    table.BindColumns(columns);
    table.SkipToData(1);
    int rows = 0;
    while (!table.IsEnd() && table.ReadRow()) ++rows;
    benchmark::DoNotOptimize(rows);
    benchmark::DoNotOptimize(numbers);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5499);
}
BENCHMARK(BM_BareTableLoad)->Unit(benchmark::kMillisecond);

// Resident set size of the process in KiB.
long ResidentKiB() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr) return 0;
  long pages = 0;
  long resident = 0;
  if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(file);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes the allocator has handed out, the blocks it maps apart included.
std::size_t HeapBytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The memory a loaded full catalogue keeps, measured once at start in the
// fresh process: heap bytes in use and resident growth while it is built
// (the table file is made first, so neither counts it).
struct CatalogueMemory {
  double heapKiB = 0;
  double residentKiB = 0;
};

CatalogueMemory MeasureCatalogue() {
  TablePath();
  const std::size_t heapBefore = HeapBytesInUse();
  const long residentBefore = ResidentKiB();
  auto manager = LoadCatalogue();
  CatalogueMemory memory;
  memory.heapKiB = static_cast<double>(HeapBytesInUse() - heapBefore) / 1024.0;
  memory.residentKiB = static_cast<double>(ResidentKiB() - residentBefore);
  return memory;
}

CatalogueMemory g_memory;

void BM_CatalogueMemory(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(g_memory);
  state.counters["heap_KiB"] = g_memory.heapKiB;
  state.counters["resident_KiB"] = g_memory.residentKiB;
  state.counters["record_bytes"] = static_cast<double>(sizeof(cltItemInfo));
}
BENCHMARK(BM_CatalogueMemory)->Iterations(1);

void BM_LookupByUnique(benchmark::State& state) {
  auto manager = LoadCatalogue();
  int unique = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(manager->GetItemInfo(unique, 0));
    benchmark::DoNotOptimize(manager->IsCountableItem(unique));
    unique = unique % 5499 + 1;
  }
}
BENCHMARK(BM_LookupByUnique);

}  // namespace

int main(int argc, char** argv) {
  g_memory = MeasureCatalogue();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(TablePath());
  platform::ClearMessageBoxLog();
  return 0;
}
