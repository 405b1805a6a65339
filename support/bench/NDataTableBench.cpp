// Loading a generated 64 MB .ndt table into bound columns, next to a baseline
// that only reads the same file and scans it for line ends. Every heap
// allocation of the process is counted, so the figures show what the load
// allocates per row.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "platform/FileSystem.h"
#include "support/NDataTable.h"

namespace {

std::atomic<std::uint64_t> g_allocations{0};

constexpr std::size_t kTargetBytes = 64u << 20;

struct TableFile {
  std::string path;
  std::size_t bytes = 0;
  std::size_t rows = 0;
};

void Append(std::u16string& out, const char* text) {
  for (const char* p = text; *p != 0; ++p)
    out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
}

const TableFile& Table() {
  static const TableFile file = [] {
    TableFile f;
    f.path = platform::TempDirectory() + "/vm_bench_table_" + std::to_string(std::rand()) + ".ndt";
    std::u16string text;
    text.reserve(kTargetBytes / 2 + 4096);
    text.push_back(0xFEFF);
    Append(text, "Generated table for the load benchmark\r\n<data>\r\n");
    Append(text, "Index\tExperience\tRate\tFlags\tName\tLevel\r\n");
    char row[160];
    std::uint32_t seed = 12345;
    while (text.size() * 2 < kTargetBytes) {
      seed = seed * 1103515245u + 12345u;
      std::snprintf(row, sizeof(row), "%zu\t%lld\t%.3f\t0x%08X\tMonster name %u of the field\t%u\r\n", f.rows,
                    static_cast<long long>(seed) * 977, (seed % 100000) / 7.0, seed, seed % 5000, seed % 120);
      Append(text, row);
      ++f.rows;
    }
    Append(text, "<end>\r\n");
    f.bytes = text.size() * 2;
    platform::WriteWholeFile(f.path, text.data(), f.bytes);
    return f;
  }();
  return file;
}

void BM_ReadAndScanBaseline(benchmark::State& state) {
  const TableFile& f = Table();
  std::uint64_t lines = 0;
  for (auto _ : state) {
    platform::File file;
    if (!file.Open(f.path, platform::OpenMode::Read)) state.SkipWithError("cannot open");
    const auto size = static_cast<std::size_t>(file.Size());
    std::unique_ptr<char16_t[]> buffer(new char16_t[size / 2 + 1]);
    file.Read(buffer.get(), size);
    const char16_t* p = buffer.get();
    const char16_t* end = p + size / 2;
    std::uint64_t count = 0;
    for (; p < end; ++p) count += *p == u'\r';
    lines = count;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_LoadTable(benchmark::State& state) {
  const TableFile& f = Table();
  std::int32_t index = 0;
  std::int64_t experience = 0;
  float rate = 0;
  std::uint32_t flags = 0;
  char16_t name[32];
  std::int32_t level = 0;
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &index, 4},
      {NDataColumn::kInt64, &experience, 8},
      {NDataColumn::kFloat, &rate, 4},
      {NDataColumn::kHex32, &flags, 4},
      {NDataColumn::kWString, name, sizeof(name)},
      {NDataColumn::kInt32, &level, 4},
      {NDataColumn::kEnd, nullptr, 0},
  };
  std::uint64_t rows = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = g_allocations.load();
    NDataTable table;
    if (!table.Open(f.path)) state.SkipWithError("cannot open");
    table.BindColumns(columns);
    table.SkipToData(1);
    std::uint64_t count = 0;
    std::int64_t check = 0;
    while (!table.IsEnd() && table.ReadRow()) {
      check += index + level;
      ++count;
    }
    benchmark::DoNotOptimize(check);
    rows = count;
    allocations = g_allocations.load() - before;
  }
  if (rows != f.rows) state.SkipWithError("row count differs");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["allocs_per_load"] = static_cast<double>(allocations);
  state.counters["allocs_per_row"] =
      rows > 0 ? static_cast<double>(allocations) / static_cast<double>(rows) : 0;
  state.counters["buffer_MB"] = static_cast<double>(f.bytes) / (1 << 20);
}

BENCHMARK(BM_ReadAndScanBaseline)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadTable)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Counting replacements of the global allocation functions; they pair
// malloc with free themselves.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Table();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::RemoveFile(Table().path);
  return 0;
}
