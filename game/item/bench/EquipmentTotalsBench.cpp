// The equipment totals over a full 30-item array (15 worn items with
// enchant levels, 15 carried ones), next to a baseline that sums one plain
// field of the same 30 items.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/item/cltItemArray.h"
#include "game/item/cltItemManager.h"

namespace {

struct Fixture {
  std::unique_ptr<cltItemManager> manager;
  cltItemArray items;

  Fixture() {
    ItemDataServices services;
    services.errorLog = "/dev/null";
    manager = std::make_unique<cltItemManager>(services);
    manager->RegisterItemTypes();
    // One registered item per equipment slot's type, then carried potions.
    const int types[15] = {1, 14, 9, 10, 12, 11, 13, 20, 21, 22, 23, 24, 24, 48, 49};
    for (int slot = 0; slot < 30; ++slot) {
      const int unique = 100 + slot;
      cltItem item;
      item.Init(unique);
      const int type = slot < 15 ? types[slot] : 28;
      const int index = manager->AddItemInfo(0, 0, u"item", type, {}, cltItemRequirement{}, nullptr, nullptr,
                                             1, 0, item, 0, 0, 0, 0);
      cltItemInfo* info = manager->GetItemInfoByIndex(index);
      info->statBonus1 = 10 + slot;
      info->statBonus2 = 3;
      info->equipStat1 = 7;
      info->equipStat3 = 5;
      info->equipValue[0] = 2;
      info->equipValue[14] = 4;
      info->equipPlainValue1 = 1;
      info->equipPlainValue2 = 2;
      items.items[slot] = item;
      items.items[slot].SetEnchantLevel(slot % 11);
    }
  }
};

Fixture& Items() {
  static Fixture fixture;
  return fixture;
}

void BM_EquipmentTotals(benchmark::State& state) {
  Fixture& f = Items();
  for (auto _ : state) {
    int sum = 0;
    for (int n = 1; n <= 4; ++n) sum += f.manager->SumStatBonus(n, f.items.items, 0, 0);
    sum += f.manager->SumEquipStat(1, f.items.items, 0, 0);
    sum += f.manager->SumEquipStat(2, f.items.items, 0, 0);
    sum += f.manager->SumEquipStat3(f.items.items, 0, 0);
    sum += f.manager->SumRingValue(1, f.items.items, 0, 0);
    sum += f.manager->SumWeaponValue(8, f.items.items, 0, 0);
    sum += f.manager->SumEquipValue15(f.items.items, 0, 0);
    sum += f.manager->SumEquipPlainValue1(f.items.items);
    sum += f.manager->SumEquipPlainValue2(f.items.items);
    sum += f.manager->SumAccessoryValue1(f.items.items);
    sum += f.manager->SumAccessoryValue2(f.items.items);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EquipmentTotals);

void BM_SumStatBonus1(benchmark::State& state) {
  Fixture& f = Items();
  for (auto _ : state) benchmark::DoNotOptimize(f.manager->SumStatBonus(1, f.items.items, 0, 0));
}
BENCHMARK(BM_SumStatBonus1);

// The baseline: one plain field of the same 30 items, looked up by unique.
void BM_BaselineOneField(benchmark::State& state) {
  Fixture& f = Items();
  for (auto _ : state) {
    int sum = 0;
    for (const cltItem& item : f.items.items) {
      const cltItemInfo* info = f.manager->GetItemInfo(item.unique, 0);
      if (info != nullptr) sum += info->statBonus1;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BaselineOneField);

}  // namespace
BENCHMARK_MAIN();
