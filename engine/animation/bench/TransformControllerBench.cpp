// The per-frame update of 10,000 scene nodes animated by transform
// controllers: each node has an NiTransformController whose
// NiTransformInterpolator reads linear translation, rotation and scale keys
// (16 keys one second apart), updated at 1,000 forward time steps. The
// baseline evaluates the same keys with InterpolateCached and resume
// indexes of its own and writes the transforms into the nodes directly.
// Reported: nodes updated per second, and the engine and heap allocations
// made while the timed loops ran (expected 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/animation/NiAnimationSDM.h"
#include "engine/animation/NiKeyOps.h"
#include "engine/animation/NiKeySearch.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/animation/bench/AllocationCounting.h"
#include "engine/main/scene/NiNode.h"

namespace {

constexpr std::uint32_t kNodes = 10000;
constexpr std::uint32_t kKeys = 16;
constexpr std::uint32_t kSteps = 1000;
constexpr float kStep = static_cast<float>(kKeys - 1) / kSteps;

NiTransformData* MakeData(std::uint32_t node) {
  auto* data = new NiTransformData;
  NiKey* pos = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_POS, INTERP_LINEAR)](kKeys);
  NiKey* rot = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_ROT, INTERP_LINEAR)](kKeys);
  NiKey* scale = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_FLOAT, INTERP_LINEAR)](kKeys);
  for (std::uint32_t k = 0; k < kKeys; ++k) {
    const float x = static_cast<float>((k * 7 + node) % 13);
    auto& p = static_cast<NiKeyPosLinear*>(pos)[k];
    p.m_fTime = static_cast<float>(k);
    p.m_kValue = NiPoint3(x, -x, 0.5f * x);
    auto& r = static_cast<NiKeyRotLinear*>(rot)[k];
    r.m_fTime = static_cast<float>(k);
    const float angle = 0.05f * x;
    r.m_kValue = NiQuaternion(std::cos(angle), 0.0f, 0.0f, std::sin(angle));
    auto& s = static_cast<NiKeyFloatLinear*>(scale)[k];
    s.m_fTime = static_cast<float>(k);
    s.m_fValue = 1.0f + 0.01f * x;
  }
  data->ReplacePositionKeys(pos, kKeys, INTERP_LINEAR);
  data->ReplaceRotationKeys(rot, kKeys, INTERP_LINEAR);
  data->ReplaceScaleKeys(scale, kKeys, INTERP_LINEAR);
  return data;
}

struct Scene {
  std::vector<NiNodePtr> nodes;
  std::vector<NiPointer<NiTransformData>> data;
  std::vector<NiPointer<NiTransformController>> controllers;
};

Scene MakeScene(bool withControllers) {
  Scene scene;
  scene.nodes.reserve(kNodes);
  for (std::uint32_t n = 0; n < kNodes; ++n) {
    NiNodePtr node = new NiNode;
    NiPointer<NiTransformData> data = MakeData(n);
    if (withControllers) {
      NiPointer<NiTransformController> controller = new NiTransformController;
      controller->SetTarget(node);
      auto* interpolator = new NiTransformInterpolator;
      interpolator->SetTransformData(data);
      controller->SetInterpolator(interpolator);
      controller->ResetTimeExtrema();
      controller->SetCycleType(NiTimeController::CLAMP);
      controller->Start(0.0f);
      scene.controllers.push_back(controller);
    }
    scene.nodes.push_back(node);
    scene.data.push_back(data);
  }
  return scene;
}

void Report(benchmark::State& state, std::uint64_t engineBefore, std::uint64_t heapBefore) {
  // Read before the counters below are entered (entering one allocates).
  const auto allocations = static_cast<double>((animbench::EngineAllocations() - engineBefore) +
                                               (animbench::HeapAllocations() - heapBefore));
  state.counters["nodes/s"] =
      benchmark::Counter(static_cast<double>(kNodes) * kSteps, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["allocations"] = allocations;
}

void BM_TransformControllers(benchmark::State& state) {
  Scene scene = MakeScene(true);
  float base = 0.0f;
  const std::uint64_t engineBefore = animbench::EngineAllocations();
  const std::uint64_t heapBefore = animbench::HeapAllocations();
  for (auto _ : state) {
    // Each pass plays the curve again from a new start time, so that no
    // update repeats the time of the last one.
    for (std::uint32_t step = 0; step < kSteps; ++step) {
      const float t = base + static_cast<float>(step) * kStep;
      for (NiTransformController* controller : scene.controllers) controller->Update(t);
    }
    base += static_cast<float>(kKeys);
    for (NiTransformController* controller : scene.controllers) controller->Start(base);
  }
  Report(state, engineBefore, heapBefore);
  benchmark::DoNotOptimize(scene.nodes[0]->GetTranslate());
}
BENCHMARK(BM_TransformControllers)->Unit(benchmark::kMillisecond);

void BM_Baseline_DirectKeys(benchmark::State& state) {
  Scene scene = MakeScene(false);
  std::vector<std::uint32_t> resume(std::size_t{kNodes} * 3, 0);
  const std::uint64_t engineBefore = animbench::EngineAllocations();
  const std::uint64_t heapBefore = animbench::HeapAllocations();
  for (auto _ : state) {
    for (auto& r : resume) r = 0;
    for (std::uint32_t step = 0; step < kSteps; ++step) {
      const float t = static_cast<float>(step) * kStep;
      for (std::uint32_t n = 0; n < kNodes; ++n) {
        const NiTransformData* data = scene.data[n];
        NiPoint3 translate;
        NiQuaternion rotate;
        float scale = 1.0f;
        NiKeySearch::InterpolateCached(t, data->GetPosAnim(), INTERP_LINEAR, kKeys, resume[n * 3],
                                       data->GetPosKeySize(), translate);
        NiKeySearch::InterpolateCached(t, data->GetRotAnim(), INTERP_LINEAR, kKeys, resume[n * 3 + 1],
                                       data->GetRotKeySize(), rotate);
        NiKeySearch::InterpolateCached(t, data->GetScaleAnim(), INTERP_LINEAR, kKeys, resume[n * 3 + 2],
                                       data->GetScaleKeySize(), scale);
        NiNode* node = scene.nodes[n];
        node->SetTranslate(translate);
        node->SetRotate(NiTransformController::RotationOf(rotate));
        node->SetScale(scale);
      }
    }
  }
  Report(state, engineBefore, heapBefore);
  benchmark::DoNotOptimize(scene.nodes[0]->GetTranslate());
}
BENCHMARK(BM_Baseline_DirectKeys)->Unit(benchmark::kMillisecond);

}  // namespace
