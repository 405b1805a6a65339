// The mercenary stat calculation of a block with fifteen worn items, next
// to a baseline that copies the same block; and the person table: building
// its 450 records, with their memory as the "bytes" counter.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/char/cltPersonInfoSet.h"
#include "game/char/cltSolInfo.h"
#include "game/char/cltSolStatCalc.h"
#include "game/char/cltSolStatKind.h"
#include "game/item/cltItemManager.h"

namespace {

struct Fixture {
  std::unique_ptr<cltItemManager> manager;
  cltSolStatKind kind;
  cltSolInfo sol;

  Fixture() {
    ItemDataServices services;
    services.errorLog = "/dev/null";
    manager = std::make_unique<cltItemManager>(services);
    manager->RegisterItemTypes();
    const int types[15] = {1, 14, 9, 10, 12, 11, 13, 20, 21, 22, 23, 24, 24, 48, 49};
    for (int slot = 0; slot < 15; ++slot) {
      cltItem item;
      item.Init(100 + slot);
      const int index = manager->AddItemInfo(0, 0, u"item", types[slot], {}, cltItemRequirement{}, nullptr,
                                             nullptr, 1, 0, item, 0, 0, 0, 0);
      cltItemInfo* info = manager->GetItemInfoByIndex(index);
      info->statBonus1 = 10 + slot;
      info->equipStat1 = 7;
      info->equipStat3 = 5;
      sol.items[slot] = item;
      sol.items[slot].SetEnchantLevel(slot % 11);
    }
    kind.base[0] = 20;
    kind.base[1] = 15;
    kind.base[2] = 10;
    kind.base[3] = 5;
    kind.speedMin = 10;
    kind.speedMax = 20;
    sol.kind = 7;
    sol.level = 60;
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

const cltSolStatKind* KindOf(int) { return &Data().kind; }

void BM_SolStatCalc_Calculate(benchmark::State& state) {
  Fixture& f = Data();
  cltSolStatSources sources;
  sources.kindOf = KindOf;
  sources.items = f.manager.get();
  for (auto _ : state) {
    cltSolStatCalc calc;
    calc.Init(&f.sol, sources);
    benchmark::DoNotOptimize(calc.Calculate());
    benchmark::DoNotOptimize(calc.GetMaxLife());
  }
}
BENCHMARK(BM_SolStatCalc_Calculate);

void BM_Baseline_CopyBlock(benchmark::State& state) {
  Fixture& f = Data();
  cltSolInfo copy;
  for (auto _ : state) {
    copy.CopyFrom(f.sol);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_Baseline_CopyBlock);

void BM_PersonInfoSet_Build(benchmark::State& state) {
  for (auto _ : state) {
    auto set = std::make_unique<cltPersonInfoSet>();
    benchmark::DoNotOptimize(set->GetPersonInfo(1));
  }
  state.counters["bytes"] = static_cast<double>(sizeof(cltPersonInfo)) * cltPersonInfoSet::kRecords;
  state.counters["record_bytes"] = static_cast<double>(sizeof(cltPersonInfo));
}
BENCHMARK(BM_PersonInfoSet_Build)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
