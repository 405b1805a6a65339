// Throughput and latency of the task system: one kernel over a million
// floats, a staged workflow of eight tasks over an array (two stages), an
// empty workflow's round trip, many small workflows in flight at once, and
// single tasks of growing size handed to the threads (where running them
// inline stops paying). Each runs inline (0 workers) and on worker pools of
// several sizes; times are wall-clock, the CPU column is the calling
// thread's alone.
#include <benchmark/benchmark.h>

#include <cmath>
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

// out = in * 1.5 + 0.25: one multiply-add per float, bound by memory.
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

// out = a short polynomial and a square root of in: some arithmetic per
// float, as a vertex or particle kernel does.
class PolyKernel : public NiFloodgateKernel {
 public:
  PolyKernel() : NiFloodgateKernel("PolyKernel") {}
  void Execute(NiFloodgateBlock& block) override {
    const float* in = block.GetInputFirst<float>(0);
    float* out = block.GetOutputFirst<float>(0);
    const std::uint32_t count = block.GetOutput(0)->m_uiCount;
    for (std::uint32_t i = 0; i < count; ++i) {
      const float x = in[i];
      const float p = ((((0.1f * x + 0.2f) * x + 0.3f) * x + 0.4f) * x + 0.5f) * x + 0.6f;
      out[i] = std::sqrt(p * p + 1.0f);
    }
  }
};

// Sets the worker count and the inline limit for one benchmark and puts
// both back afterwards.
class ManagerSetting {
 public:
  ManagerSetting(benchmark::State& state, std::uint32_t workers,
                 std::uint64_t inlineLimit = NiFloodgateManager::kDefaultInlineWorkLimit)
      : m_pkManager(NiFloodgateManager::Get()) {
    if (m_pkManager == nullptr) {
      state.SkipWithError("the task system is not started");
      return;
    }
    m_uiWorkers = m_pkManager->GetWorkerCount();
    m_uiLimit = m_pkManager->GetInlineWorkLimit();
    m_pkManager->SetWorkerCount(workers);
    m_pkManager->SetInlineWorkLimit(inlineLimit);
    if (m_pkManager->GetWorkerCount() != workers) state.SkipWithError("the worker pool could not be sized");
  }
  ~ManagerSetting() {
    if (m_pkManager == nullptr) return;
    m_pkManager->SetWorkerCount(m_uiWorkers);
    m_pkManager->SetInlineWorkLimit(m_uiLimit);
  }
  NiFloodgateManager* Get() const { return m_pkManager; }

 private:
  NiFloodgateManager* m_pkManager;
  std::uint32_t m_uiWorkers = 0;
  std::uint64_t m_uiLimit = 0;
};

// Chains of tasks, each reading the array the one before wrote:
// a[p] -> b[p] -> ... (`length` tasks per chain).
struct Pipelines {
  Pipelines(NiFloodgateManager& manager, NiFloodgateKernel& kernel, std::uint32_t elements,
            std::int32_t blockSize, std::uint32_t pipelines, std::uint32_t length) {
    workflow = manager.AcquireWorkflow();
    for (std::uint32_t p = 0; p < pipelines; ++p) {
      data.emplace_back(static_cast<std::size_t>(elements) * (length + 1));
      std::iota(data.back().begin(), data.back().end(), 0.0f);
      float* base = data.back().data();
      const std::size_t first = streams.size();
      for (std::uint32_t s = 0; s <= length; ++s) {
        streams.push_back(
            std::make_unique<NiFloodgateStream>(base + s * static_cast<std::size_t>(elements), 4, elements));
      }
      for (std::uint32_t s = 0; s < length; ++s) {
        NiFloodgateTaskPtr task = manager.AcquireTask(1, 1);
        task->AddInput(streams[first + s].get());
        task->AddOutput(streams[first + s + 1].get());
        task->SetKernel(&kernel);
        task->SetBlockSize(blockSize);
        workflow->Add(task);
        tasks.push_back(task);
      }
    }
  }
  std::vector<std::vector<float>> data;
  std::vector<std::unique_ptr<NiFloodgateStream>> streams;
  std::vector<NiFloodgateTaskPtr> tasks;
  NiFloodgateWorkflowPtr workflow;
};

void RunWorkflow(benchmark::State& state, NiFloodgateManager& manager, Pipelines& pipelines) {
  for (auto _ : state) {
    manager.Submit(pipelines.workflow, 1);
    manager.Wait(pipelines.workflow);
  }
}

constexpr std::uint32_t kMillion = 1000000;

// Arg 0: workers (0 inline). Arg 1: 0 the memory-bound kernel, 1 the
// arithmetic one. One task over 1,000,000 floats in 64 blocks.
void BM_FloodgateKernelMillion(benchmark::State& state) {
  ManagerSetting setting(state, static_cast<std::uint32_t>(state.range(0)));
  if (setting.Get() == nullptr) return;
  ScaleKernel scale;
  PolyKernel poly;
  NiFloodgateKernel& kernel = state.range(1) == 0 ? static_cast<NiFloodgateKernel&>(scale) : poly;
  Pipelines pipelines(*setting.Get(), kernel, kMillion, kMillion / 64, 1, 1);
  RunWorkflow(state, *setting.Get(), pipelines);
  state.SetItemsProcessed(state.iterations() * kMillion);
}
BENCHMARK(BM_FloodgateKernelMillion)
    ->ArgsProduct({{0, 1, 2, 4}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Arg 0: workers (0 inline). Arg 1: elements per array. Four chains of two
// tasks, 4096 elements a block.
void BM_FloodgateStagedWorkflow(benchmark::State& state) {
  ManagerSetting setting(state, static_cast<std::uint32_t>(state.range(0)));
  if (setting.Get() == nullptr) return;
  ScaleKernel kernel;
  const auto elements = static_cast<std::uint32_t>(state.range(1));
  Pipelines pipelines(*setting.Get(), kernel, elements, 4096, 4, 2);
  RunWorkflow(state, *setting.Get(), pipelines);
  state.SetItemsProcessed(state.iterations() * pipelines.tasks.size() * elements);
}
BENCHMARK(BM_FloodgateStagedWorkflow)
    ->ArgsProduct({{0, 1, 3, 7}, {1 << 16, 1 << 20}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Arg 0: workers (0 inline). Arg 1: 1 sends even this workflow to the
// threads (inline limit 0); 0 keeps the default limit, which runs it on the
// caller. The round trip of a workflow with no task of its own.
void BM_FloodgateEmptyWorkflow(benchmark::State& state) {
  const bool threaded = state.range(1) != 0;
  ManagerSetting setting(state, static_cast<std::uint32_t>(state.range(0)),
                         threaded ? 0 : NiFloodgateManager::kDefaultInlineWorkLimit);
  if (setting.Get() == nullptr) return;
  NiFloodgateWorkflowPtr workflow = setting.Get()->AcquireWorkflow();
  for (auto _ : state) {
    setting.Get()->Submit(workflow, 1);
    setting.Get()->Wait(workflow);
  }
}
BENCHMARK(BM_FloodgateEmptyWorkflow)
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Args({7, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Arg 0: workers (0 inline). 64 small workflows (256 floats, two tasks)
// submitted, then waited for, with the default inline limit.
void BM_FloodgateSmallWorkflows(benchmark::State& state) {
  ManagerSetting setting(state, static_cast<std::uint32_t>(state.range(0)));
  if (setting.Get() == nullptr) return;
  ScaleKernel kernel;
  std::vector<std::unique_ptr<Pipelines>> small;
  for (int i = 0; i < 64; ++i)
    small.push_back(std::make_unique<Pipelines>(*setting.Get(), kernel, 256, -1, 1, 2));
  for (auto _ : state) {
    for (auto& p : small) setting.Get()->Submit(p->workflow, 1);
    for (auto& p : small) setting.Get()->Wait(p->workflow);
  }
  state.SetItemsProcessed(state.iterations() * small.size());
}
BENCHMARK(BM_FloodgateSmallWorkflows)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Arg(7)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Arg 0: workers (0 inline). Arg 1: floats. One task (8 bytes an element)
// in blocks of 1024, always through the threads: below the inline limit
// the hand-over costs more than it gains.
void BM_FloodgateTaskSize(benchmark::State& state) {
  ManagerSetting setting(state, static_cast<std::uint32_t>(state.range(0)), 0);
  if (setting.Get() == nullptr) return;
  ScaleKernel kernel;
  const auto elements = static_cast<std::uint32_t>(state.range(1));
  Pipelines pipelines(*setting.Get(), kernel, elements, 1024, 1, 1);
  RunWorkflow(state, *setting.Get(), pipelines);
  state.SetBytesProcessed(state.iterations() * std::int64_t{elements} * 8);
}
BENCHMARK(BM_FloodgateTaskSize)
    ->ArgsProduct({{0, 1, 3, 7}, {1 << 10, 1 << 13, 1 << 16, 1 << 18}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
