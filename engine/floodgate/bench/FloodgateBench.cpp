// Throughput of the task system: a staged workflow of eight tasks over an
// array (two stages), run inline and on worker pools of several sizes, and
// the per-workflow cost of many small workflows in flight at once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

// The library registers itself through the object its header holds.
#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/floodgate/NiFloodgateKernel.h"
#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/floodgate/NiFloodgateWorkflow.h"

namespace {

class ScaleKernel : public NiFloodgateKernel {
 public:
  ScaleKernel() : NiFloodgateKernel("ScaleKernel") {}
  void Execute(NiFloodgateBlock& block) override {
    const float* in = block.GetInputFirst<float>(0);
    float* out = block.GetOutputFirst<float>(0);
    const std::uint32_t count = block.GetOutput(0)->m_uiCount;
    for (std::uint32_t i = 0; i < count; ++i) out[i] = in[i] * 1.5f + 0.25f;
  }
};

// Four pipelines of two tasks: a[p] -> b[p] -> c[p].
struct Pipelines {
  Pipelines(NiFloodgateManager& manager, std::uint32_t elements, std::int32_t blockSize,
            std::uint32_t pipelines = 4) {
    workflow = manager.AcquireWorkflow();
    for (std::uint32_t p = 0; p < pipelines; ++p) {
      data.emplace_back(elements * 3);
      std::iota(data.back().begin(), data.back().end(), 0.0f);
      float* base = data.back().data();
      for (int s = 0; s < 3; ++s) {
        streams.push_back(std::make_unique<NiFloodgateStream>(base + s * elements, 4, elements));
      }
      NiFloodgateStream* a = streams[streams.size() - 3].get();
      NiFloodgateStream* b = streams[streams.size() - 2].get();
      NiFloodgateStream* c = streams[streams.size() - 1].get();
      for (auto [in, out] : {std::pair{a, b}, std::pair{b, c}}) {
        NiFloodgateTaskPtr task = manager.AcquireTask(1, 1);
        task->AddInput(in);
        task->AddOutput(out);
        task->SetKernel(&kernel);
        task->SetBlockSize(blockSize);
        workflow->Add(task);
        tasks.push_back(task);
      }
    }
  }
  ScaleKernel kernel;
  std::vector<std::vector<float>> data;
  std::vector<std::unique_ptr<NiFloodgateStream>> streams;
  std::vector<NiFloodgateTaskPtr> tasks;
  NiFloodgateWorkflowPtr workflow;
};

// Arg 0: workers (0 inline). Arg 1: elements per array.
void BM_FloodgateStagedWorkflow(benchmark::State& state) {
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  if (manager == nullptr) {
    state.SkipWithError("the task system is not started");
    return;
  }
  const std::uint32_t saved = manager->GetWorkerCount();
  manager->SetWorkerCount(static_cast<std::uint32_t>(state.range(0)));
  const auto elements = static_cast<std::uint32_t>(state.range(1));
  {
    Pipelines pipelines(*manager, elements, 4096);
    for (auto _ : state) {
      manager->Submit(pipelines.workflow, 1);
      manager->Wait(pipelines.workflow);
    }
    state.SetItemsProcessed(state.iterations() * pipelines.tasks.size() * elements);
  }
  manager->SetWorkerCount(saved);
}
BENCHMARK(BM_FloodgateStagedWorkflow)
    ->ArgsProduct({{0, 1, 3, 7}, {1 << 16, 1 << 20}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Arg 0: workers (0 inline). 64 small workflows submitted, then waited for.
void BM_FloodgateSmallWorkflows(benchmark::State& state) {
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  if (manager == nullptr) {
    state.SkipWithError("the task system is not started");
    return;
  }
  const std::uint32_t saved = manager->GetWorkerCount();
  manager->SetWorkerCount(static_cast<std::uint32_t>(state.range(0)));
  {
    std::vector<std::unique_ptr<Pipelines>> small;
    for (int i = 0; i < 64; ++i) small.push_back(std::make_unique<Pipelines>(*manager, 256, -1, 1));
    for (auto _ : state) {
      for (auto& p : small) manager->Submit(p->workflow, 1);
      for (auto& p : small) manager->Wait(p->workflow);
    }
    state.SetItemsProcessed(state.iterations() * small.size());
  }
  manager->SetWorkerCount(saved);
}
BENCHMARK(BM_FloodgateSmallWorkflows)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Arg(7)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
