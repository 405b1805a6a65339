// Benchmark: one frame step of the magic manager over 100 running effects
// (thunders, fireballs and rushes waiting for a playing camera move, so
// that none finishes), against a scene and battle that only count calls.
#include <benchmark/benchmark.h>

#include "game/magic/CMagicMgr.h"
#include "game/magic/cltMagicEffect.h"
#include "game/magic/tests/RecordingMagicHost.h"

namespace {

class CountingHost : public magictest::RecordingMagicHost {
 public:
  void ApplyActionResults(const MagicParamRecord&, int) override { ++applied; }
  int CreateBullet(int, int, int, const MagicParamRecord&, const MagicPoint&, const cltOrderTarget&,
                   const MagicPoint&, float, int, int) override {
    return ++bullets;
  }
  void LookAtCharToward(const MagicCharHandle&, const MagicCharHandle&, int, int, float) override { ++moves; }
  void MoveAroundChar(int, int, int, const MagicCharHandle&, int) override { ++moves; }
  long long applied = 0;
  int bullets = 0;
  int moves = 0;
};

void BM_MagicMgrAction(benchmark::State& state) {
  CountingHost host;
  for (int slot = 1; slot <= 2; ++slot) host.chars[slot] = magictest::TestChar{};
  host.cameraPlaying = true;
  CMagicMgr manager(host, host);
  constexpr int kTypes[] = {0, 1, 6, 7};
  int work = 0;
  for (int i = 0; i < CMagicMgr::kEffectSlots; ++i) {
    const int kind = 1 + i;
    manager.GetAttributeTable()->GetMagicInfo(kind)->objectType = kTypes[i % 4];
    MagicEvent e;
    e.magicKind = kind;
    e.caster = 1;
    e.target = 2;
    e.param.action = i + 1;
    const int slot = manager.CreateEffect(e);
    manager.SetEffectTarget(slot, 1, 2, &work);
  }
  for (auto _ : state) {
    host.frameTime += 16;
    manager.Action();
  }
  if (manager.GetRunningEffectCount() != CMagicMgr::kEffectSlots) {
    state.SkipWithError("an effect finished during the run");
    return;
  }
  state.counters["effects"] = manager.GetRunningEffectCount();
  state.counters["results_handed_over"] = static_cast<double>(host.applied);
}
BENCHMARK(BM_MagicMgrAction)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
