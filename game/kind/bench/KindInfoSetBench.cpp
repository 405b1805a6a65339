// The kind registry's construction: the built-in list plus an attack data
// file with one row for every built-in kind (the size of a full game's
// file), and lookups by code name.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/kind/KindListData.h"
#include "game/kind/cltKindInfoSet.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace {

struct Installation {
  std::string root;
  Installation() {
    root = platform::TempDirectory() + "/vm_bench_kinds_" + std::to_string(platform::CurrentProcessId());
    std::filesystem::create_directories(root + "/CharInfo");
    std::u16string text = u"\xFEFF<data>\r\ncaption\r\n";
    for (const KindListRow& row : kKindListRows) {
      std::u16string cells = platform::Utf8ToUtf16(row.code) + u"\t-\t1\t0\tATTACKTYPE_SWORD";
      for (int c = 6; c <= 72; ++c) {
        cells += u'\t';
        cells += c == 54 ? u"MONSTER+BOSS" : c == 9 ? u"CLS_FENCER" : c == 10 ? u"SYN_HUMAN" : u"1";
      }
      text += cells + u"\r\n";
    }
    text += u"<end>\r\n";
    platform::WriteWholeFile(root + "/CharInfo/CharAttackInfo.ndt", text.data(), text.size() * 2);
  }
  ~Installation() { std::filesystem::remove_all(root); }
};

const Installation& Shared() {
  static Installation installation;
  return installation;
}

void BM_BuildRegistry(benchmark::State& state) {
  KindDataServices services;
  services.root = Shared().root;
  for (auto _ : state) {
    cltKindInfoSet kinds(services);
    benchmark::DoNotOptimize(kinds.GetKindInfo(101));
    platform::ClearMessageBoxLog();
  }
  // The registry's own records: the kinds, each with its animation slots.
  state.counters["kind_bytes"] = static_cast<double>(sizeof(cltKindInfo)) * kKindListRowCount;
}
BENCHMARK(BM_BuildRegistry)->Unit(benchmark::kMillisecond);

void BM_FindKindByCode(benchmark::State& state) {
  KindDataServices services;
  services.root = Shared().root;
  cltKindInfoSet kinds(services);
  platform::ClearMessageBoxLog();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kinds.FindKindByCode(kKindListRows[i].code));
    i = (i + 1) % kKindListRowCount;
  }
}
BENCHMARK(BM_FindKindByCode);

}  // namespace

BENCHMARK_MAIN();
