// Key interpolation as the per-frame animation update runs it: 10,000
// channels of one key kind, each with 16 keys one second apart, evaluated
// at 1,000 forward time steps over the curve with a resume index per
// channel (InterpolateCached through the key operation tables). The
// baseline does plain linear interpolation over flat (time, value) arrays
// with a kept index. Reported: evaluations per second, and the engine and
// heap allocations made while the timed loops ran (expected 0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/animation/NiAnimationSDM.h"
#include "engine/animation/NiKeyOps.h"
#include "engine/animation/NiKeySearch.h"
#include "engine/animation/bench/AllocationCounting.h"

namespace {

constexpr std::uint32_t kChannels = 10000;
constexpr std::uint32_t kKeys = 16;
constexpr std::uint32_t kSteps = 1000;
constexpr float kStep = static_cast<float>(kKeys - 1) / kSteps;

struct Channels {
  std::uint32_t content;
  NiKeyType type;
  std::uint8_t size;
  std::vector<NiKey*> keys;
  std::vector<std::uint32_t> resume;
};

Channels MakeChannels(std::uint32_t content, NiKeyType type) {
  Channels c{content, type, NiKeyOps::KeySize(content, type), {}, {}};
  const std::uint32_t index = NiKeyOps::Index(content, type);
  c.keys.resize(kChannels);
  c.resume.assign(kChannels, 0);
  for (std::uint32_t ch = 0; ch < kChannels; ++ch) {
    if (type == INTERP_EULER) {
      NiKey* e = NiKeyOps::ms_apfnCreateArray[index](1);
      NiKey* axes[3];
      for (auto& axis : axes) {
        axis = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_FLOAT, INTERP_LINEAR)](kKeys);
        for (std::uint32_t k = 0; k < kKeys; ++k) {
          static_cast<NiKeyFloatLinear*>(axis)[k].m_fTime = static_cast<float>(k);
          static_cast<NiKeyFloatLinear*>(axis)[k].m_fValue = 0.1f * static_cast<float>(k + ch % 7);
        }
      }
      NiKeyOps::SetEulerAxes(static_cast<NiKeyRotEuler*>(e), axes[0], kKeys, INTERP_LINEAR, axes[1], kKeys,
                             INTERP_LINEAR, axes[2], kKeys, INTERP_LINEAR);
      c.keys[ch] = e;
      continue;
    }
    NiKey* keys = NiKeyOps::ms_apfnCreateArray[index](kKeys);
    for (std::uint32_t k = 0; k < kKeys; ++k) {
      NiKey* key = NiKeyAt(keys, k, c.size);
      key->m_fTime = static_cast<float>(k);
      auto* v = reinterpret_cast<float*>(reinterpret_cast<char*>(key) + 4);
      const float x = static_cast<float>((k * 7 + ch) % 13);
      switch (content) {
        case KEY_ROT: {
          const float s = 0.05f * x;
          v[0] = 1.0f - s * s * 0.5f;
          v[1] = s;
          v[2] = 0.0f;
          v[3] = 0.0f;
          break;
        }
        case KEY_BOOL:
          *reinterpret_cast<std::uint8_t*>(v) = static_cast<std::uint8_t>(k & 1);
          break;
        case KEY_POS:
          v[0] = x;
          v[1] = -x;
          v[2] = 0.5f * x;
          break;
        case KEY_COLOR:
          v[0] = v[1] = v[2] = 0.1f * x;
          v[3] = 1.0f;
          break;
        default:
          v[0] = x;
          break;
      }
    }
    if (NiKeyOps::ms_apfnComputeDerived[index] != nullptr)
      NiKeyOps::ms_apfnComputeDerived[index](keys, kKeys, c.size);
    c.keys[ch] = keys;
  }
  return c;
}

void FreeChannels(Channels& c) {
  for (NiKey* keys : c.keys) NiKeyOps::FreeArray(c.content, c.type, keys, c.type == INTERP_EULER ? 1 : kKeys);
}

template <typename V>
void Run(benchmark::State& state, std::uint32_t content, NiKeyType type) {
  Channels c = MakeChannels(content, type);
  const std::uint32_t count = type == INTERP_EULER ? 1 : kKeys;
  const std::uint64_t engineBefore = animbench::EngineAllocations();
  const std::uint64_t heapBefore = animbench::HeapAllocations();
  for (auto _ : state) {
    for (std::uint32_t ch = 0; ch < kChannels; ++ch) c.resume[ch] = 0;
    for (std::uint32_t step = 0; step < kSteps; ++step) {
      const float t = static_cast<float>(step) * kStep;
      for (std::uint32_t ch = 0; ch < kChannels; ++ch) {
        V value;
        NiKeySearch::InterpolateCached(t, c.keys[ch], type, count, c.resume[ch], c.size, value);
        benchmark::DoNotOptimize(value);
      }
    }
  }
  // Read before the counters below are entered (entering one allocates).
  const auto allocations = static_cast<double>((animbench::EngineAllocations() - engineBefore) +
                                               (animbench::HeapAllocations() - heapBefore));
  state.counters["evaluations/s"] = benchmark::Counter(static_cast<double>(kChannels) * kSteps,
                                                       benchmark::Counter::kIsIterationInvariantRate);
  state.counters["allocations"] = allocations;
  FreeChannels(c);
}

// The baseline: linear interpolation over flat (time, value) arrays with a
// kept index.
void BM_Baseline_FlatLinear(benchmark::State& state) {
  std::vector<float> times(std::size_t{kChannels} * kKeys), values(std::size_t{kChannels} * kKeys);
  for (std::uint32_t ch = 0; ch < kChannels; ++ch)
    for (std::uint32_t k = 0; k < kKeys; ++k) {
      times[ch * kKeys + k] = static_cast<float>(k);
      values[ch * kKeys + k] = static_cast<float>((k * 7 + ch) % 13);
    }
  std::vector<std::uint32_t> index(kChannels, 0);
  const std::uint64_t heapBefore = animbench::HeapAllocations();
  for (auto _ : state) {
    for (auto& i : index) i = 0;
    for (std::uint32_t step = 0; step < kSteps; ++step) {
      const float t = static_cast<float>(step) * kStep;
      for (std::uint32_t ch = 0; ch < kChannels; ++ch) {
        const float* tt = &times[ch * kKeys];
        const float* vv = &values[ch * kKeys];
        std::uint32_t i = index[ch];
        while (i + 2 < kKeys && t > tt[i + 1]) ++i;
        index[ch] = i;
        const float u = (t - tt[i]) / (tt[i + 1] - tt[i]);
        const float value = vv[i] + u * (vv[i + 1] - vv[i]);
        benchmark::DoNotOptimize(value);
      }
    }
  }
  const auto allocations = static_cast<double>(animbench::HeapAllocations() - heapBefore);
  state.counters["evaluations/s"] = benchmark::Counter(static_cast<double>(kChannels) * kSteps,
                                                       benchmark::Counter::kIsIterationInvariantRate);
  state.counters["allocations"] = allocations;
}
BENCHMARK(BM_Baseline_FlatLinear)->Unit(benchmark::kMillisecond);

#define KEY_BENCH(name, V, content, type)                                   \
  void BM_##name(benchmark::State& state) { Run<V>(state, content, type); } \
  BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond);

KEY_BENCH(FloatLinear, float, KEY_FLOAT, INTERP_LINEAR)
KEY_BENCH(FloatBezier, float, KEY_FLOAT, INTERP_BEZIER)
KEY_BENCH(FloatTCB, float, KEY_FLOAT, INTERP_TCB)
KEY_BENCH(FloatStep, float, KEY_FLOAT, INTERP_STEP)
KEY_BENCH(PosLinear, NiPoint3, KEY_POS, INTERP_LINEAR)
KEY_BENCH(PosBezier, NiPoint3, KEY_POS, INTERP_BEZIER)
KEY_BENCH(PosTCB, NiPoint3, KEY_POS, INTERP_TCB)
KEY_BENCH(PosStep, NiPoint3, KEY_POS, INTERP_STEP)
KEY_BENCH(RotLinear, NiQuaternion, KEY_ROT, INTERP_LINEAR)
KEY_BENCH(RotBezier, NiQuaternion, KEY_ROT, INTERP_BEZIER)
KEY_BENCH(RotTCB, NiQuaternion, KEY_ROT, INTERP_TCB)
KEY_BENCH(RotEuler, NiQuaternion, KEY_ROT, INTERP_EULER)
KEY_BENCH(RotStep, NiQuaternion, KEY_ROT, INTERP_STEP)
KEY_BENCH(ColorLinear, NiColorA, KEY_COLOR, INTERP_LINEAR)
KEY_BENCH(ColorStep, NiColorA, KEY_COLOR, INTERP_STEP)
KEY_BENCH(BoolStep, std::uint8_t, KEY_BOOL, INTERP_STEP)

}  // namespace
