// The item catalogue: a full-size item table (5499 rows, the catalogue's
// capacity) registered through the common loading procedure with the
// material pass, next to a bare table-reader load of the same file with
// every cell converted; the resident memory of a loaded catalogue; and
// lookups by unique. And the whole loader list of 87 steps on generated
// full-size tables (5499 records) next to bare table-reader loads of the
// same files, with the resident memory of that catalogue.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/item/ItemTableLayouts.h"
#include "game/item/cltGroupItemTable.h"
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

// ---- The whole loader list on generated full-size tables ----

// One column of a generated table: its reader type and bytes.
struct GeneratedColumn {
  std::int32_t type;
  std::int32_t size;
};

// The columns of a per-type table in file order, as the common loading
// procedure binds them.
std::vector<GeneratedColumn> ColumnsOf(const cltItemTableLayout& layout) {
  std::vector<GeneratedColumn> columns = {
      {NDataColumn::kInt32, 4}, {NDataColumn::kWString, 120}, {NDataColumn::kInt32, 4}};
  if (!layout.noModelCode) columns.push_back({NDataColumn::kWString, 64});
  if (layout.armourGap) columns.push_back({NDataColumn::kWString, 64});
  columns.push_back({NDataColumn::kInt32, 4});
  columns.push_back({NDataColumn::kInt32, 4});
  const auto own = [](const cltItemColumn& column) -> GeneratedColumn {
    if (column.kind == cltItemColumn::kMapCode || column.kind == cltItemColumn::kMapName)
      return {NDataColumn::kString, column.textSize};
    if (column.IsText()) return {NDataColumn::kWString, column.textSize};
    return {NDataColumn::kInt32, 4};
  };
  std::size_t i = 0;
  for (; i < layout.columns.size() && i < static_cast<std::size_t>(layout.leadColumns); ++i)
    columns.push_back(own(layout.columns[i]));
  columns.push_back({NDataColumn::kWString, 64});
  for (; i < layout.columns.size(); ++i) columns.push_back(own(layout.columns[i]));
  return columns;
}

std::vector<GeneratedColumn> HouseColumns() {
  std::vector<GeneratedColumn> columns(38, {NDataColumn::kInt32, 4});
  columns[1] = {NDataColumn::kWString, 120};
  columns[5] = {NDataColumn::kWString, 64};
  columns[9] = {NDataColumn::kString, 32};
  columns[20] = {NDataColumn::kWString, 256};
  return columns;
}

std::vector<GeneratedColumn> NationColumns() {
  std::vector<GeneratedColumn> columns(7, {NDataColumn::kInt32, 4});
  columns[1] = {NDataColumn::kWString, 120};
  return columns;
}

// A table file of `rows` rows from unique `first` on; number cells hold
// small values, text cells a name (the grade "RARE", the rest "NULL"), the
// nation table's switches -1.
void WriteGenerated(const std::string& path, const std::vector<GeneratedColumn>& columns, int first, int rows,
                    bool nation = false) {
  std::u16string text = u"\xFEFF<data>\r\nheading\r\n";
  for (int unique = first; unique < first + rows; ++unique) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) text += u'\t';
      if (c == 0) {
        text += Wide(unique);
      } else if (columns[c].type == NDataColumn::kInt32) {
        text += nation ? u"-1" : u"1";
      } else {
        text += c == 6 ? u"RARE" : u"NULL";
      }
    }
    text += u"\r\n";
  }
  text += u"<end>\r\n";
  std::vector<char> bytes;
  for (char16_t ch : text) {
    bytes.push_back(static_cast<char>(ch & 0xFF));
    bytes.push_back(static_cast<char>(ch >> 8));
  }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// What the bare loads read: each table file with its columns, and the
// group file.
struct GeneratedFile {
  std::string path;
  std::vector<GeneratedColumn> columns;
};

struct GeneratedTree {
  std::string root;
  std::vector<GeneratedFile> tables;
  std::string groupFile;
};

// The 87 steps' files under a fresh root: 5499 records in all, spread
// over the type tables (the cash pack file included) and the 24 house
// tables, 45 full drop groups and a nation row for every record.
const GeneratedTree& Tree() {
  static const GeneratedTree tree = [] {
    GeneratedTree out;
    out.root = platform::TempDirectory() + "/vm_item_tree_" + std::to_string(platform::CurrentProcessId());
    std::filesystem::remove_all(out.root);
    ItemDataServices services;
    services.root = out.root;
    services.errorLog = "/dev/null";
    const cltItemManager paths(services);
    int count = 0;
    const cltItemTableEntry* list = cltItemManager::GetItemTableList(&count);
    std::vector<GeneratedFile> recordFiles;
    for (int i = 0; i < count; ++i) {
      const cltItemTableEntry& entry = list[i];
      const std::string path = paths.DataPath(entry.file, u"ENG");
      if (entry.subKind > 0) {
        recordFiles.push_back({path, HouseColumns()});
      } else if (entry.layout != nullptr) {
        recordFiles.push_back({path, ColumnsOf(*entry.layout)});
        if (entry.type == 42)
          recordFiles.push_back(
              {paths.DataPath(u"Item\\Data\\ItemTypePackCash.ndt"), ColumnsOf(kPackCashTableLayout)});
      } else if (entry.type == 0 && entry.loader == &cltItemManager::LoadGroupItemInfo) {
        out.groupFile = path;
      } else {
        out.tables.push_back({path, NationColumns()});
      }
    }
    const int files = static_cast<int>(recordFiles.size());
    int unique = 1;
    for (int f = 0; f < files; ++f) {
      const int rows = 5499 / files + (f < 5499 % files ? 1 : 0);
      WriteGenerated(recordFiles[f].path, recordFiles[f].columns, unique, rows);
      unique += rows;
    }
    for (GeneratedFile& nation : out.tables) WriteGenerated(nation.path, nation.columns, 1, 5499, true);
    out.tables.insert(out.tables.begin(), recordFiles.begin(), recordFiles.end());
    // Every group named, every band and entry used.
    std::vector<char> groups(cltGroupItemTable::kFileBytes, 0);
    for (int g = 0; g < cltGroupItemTable::kGroups; ++g) {
      char* record = groups.data() + g * cltGroupItemTable::kRecordBytes;
      record[0] = 'G';
      for (int b = 0; b < 15; ++b) {
        char* band = record + 100 + 164 * b;
        band[0] = static_cast<char>(b + 1);
        for (int e = 0; e < 10; ++e) {
          char* entry = band + 4 + 16 * e;
          entry[0] = static_cast<char>(e + 1);
          entry[4] = 100;
          entry[8] = 1;
          entry[12] = 1;
        }
      }
    }
    std::filesystem::create_directories(std::filesystem::path(out.groupFile).parent_path());
    std::ofstream(out.groupFile, std::ios::binary)
        .write(groups.data(), static_cast<std::streamsize>(groups.size()));
    return out;
  }();
  return tree;
}

std::unique_ptr<cltItemManager> TreeCatalogue() {
  ItemDataServices services;
  services.root = Tree().root;
  services.errorLog = "/dev/null";
  return std::make_unique<cltItemManager>(services);
}

// The item types and the 87 steps of the loader list.
void BM_LoadAll87Steps(benchmark::State& state) {
  Tree();
  for (auto _ : state) {
    state.PauseTiming();
    auto manager = TreeCatalogue();
    state.ResumeTiming();
    manager->RegisterItemTypes();
    manager->LoadItemTables();
    if (manager->GetItemCount() != 5499) state.SkipWithError("not every record was registered");
    if (manager->GetGroupItemInfo(44) == nullptr) state.SkipWithError("the drop groups were not read");
    state.PauseTiming();
    manager.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5499);
}
BENCHMARK(BM_LoadAll87Steps)->Unit(benchmark::kMillisecond);

// The baseline: the same files read by the table reader alone with the
// same column bindings, and the group file read whole.
void BM_BareLoadsOfThe87Steps(benchmark::State& state) {
  const GeneratedTree& tree = Tree();
  std::vector<std::int32_t> numbers(128);
  std::vector<std::vector<char>> texts(128, std::vector<char>(4096));
  for (auto _ : state) {
    std::int64_t rows = 0;
    for (const GeneratedFile& file : tree.tables) {
      std::vector<NDataColumn> columns;
      for (std::size_t c = 0; c < file.columns.size(); ++c) {
        const GeneratedColumn& g = file.columns[c];
        columns.push_back(g.type == NDataColumn::kInt32 ? NDataColumn{g.type, &numbers[c], 4}
                                                        : NDataColumn{g.type, texts[c].data(), g.size});
      }
      columns.push_back({NDataColumn::kEnd, nullptr, 0});
      NDataTable table;
      if (!table.Open(std::string_view(file.path))) state.SkipWithError("a table cannot be read");
      table.BindColumns(columns.data());
      table.SkipToData(1);
      while (!table.IsEnd() && table.ReadRow()) ++rows;
    }
    std::vector<std::uint8_t> groups;
    if (!platform::ReadWholeFile(tree.groupFile, groups))
      state.SkipWithError("the group file cannot be read");
    benchmark::DoNotOptimize(rows);
    benchmark::DoNotOptimize(groups.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5499);
}
BENCHMARK(BM_BareLoadsOfThe87Steps)->Unit(benchmark::kMillisecond);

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

// The same for the catalogue of the 87 steps (the files are made first).
CatalogueMemory MeasureTreeCatalogue() {
  Tree();
  const std::size_t heapBefore = HeapBytesInUse();
  const long residentBefore = ResidentKiB();
  auto manager = TreeCatalogue();
  manager->RegisterItemTypes();
  manager->LoadItemTables();
  CatalogueMemory memory;
  memory.heapKiB = static_cast<double>(HeapBytesInUse() - heapBefore) / 1024.0;
  memory.residentKiB = static_cast<double>(ResidentKiB() - residentBefore);
  return memory;
}

CatalogueMemory g_treeMemory;

void BM_Catalogue87StepsMemory(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(g_treeMemory);
  state.counters["heap_KiB"] = g_treeMemory.heapKiB;
  state.counters["resident_KiB"] = g_treeMemory.residentKiB;
}
BENCHMARK(BM_Catalogue87StepsMemory)->Iterations(1);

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
  g_treeMemory = MeasureTreeCatalogue();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(TablePath());
  std::filesystem::remove_all(Tree().root);
  platform::ClearMessageBoxLog();
  return 0;
}
