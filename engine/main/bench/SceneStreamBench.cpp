// Saving and loading a generated scene graph of 10,000 named nodes, each
// with one extra-data entry (20,000 objects), through the scene-file
// stream in memory, with the engine's default pooled allocator. Reported:
// objects per second both ways, the file size, and the peak of engine
// memory in use while a load runs (counted by an allocator placed in front
// of a pooled allocator), next to the memory the loaded graph keeps. The
// same file is also read plainly from disk and loaded from disk, so that a
// load is measured in one run with the machine's plain read.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstring>

#include "engine/main/bench/BenchFiles.h"
#include "engine/main/bench/CountingAllocator.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiInitOptions.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiPooledAllocator.h"

namespace {

using benchfiles::CountingAllocator;

constexpr std::uint32_t kNodes = 10000;
constexpr std::uint32_t kFanOut = 8;
// Every node carries one extra-data entry.
constexpr std::uint32_t kObjects = kNodes * 2;

void BM_SaveScene(benchmark::State& state) {
  NiNodePtr root = scenetools::SceneBuilder::MakeGeneratedTree(kNodes, kFanOut);
  std::uint32_t bytes = 0;
  for (auto _ : state) {
    NiObjectStream stream;
    stream.AddTopLevelObject(root);
    void* buffer = nullptr;
    if (!stream.SaveToMemory(buffer, bytes)) {
      state.SkipWithError("save failed");
      break;
    }
    NiRawFree(buffer);
  }
  state.counters["objects/s"] =
      benchmark::Counter(static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["file bytes"] = bytes;
}
BENCHMARK(BM_SaveScene)->Unit(benchmark::kMillisecond);

scenetools::Bytes MakeFile() {
  return scenetools::SceneBuilder::Save({scenetools::SceneBuilder::MakeGeneratedTree(kNodes, kFanOut)});
}

void BM_LoadScene(benchmark::State& state) {
  const scenetools::Bytes file = MakeFile();
  for (auto _ : state) {
    NiObjectStream stream;
    if (!stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size()))) {
      state.SkipWithError("load failed");
      break;
    }
    benchmark::DoNotOptimize(stream.GetTopLevelObjectAt(0));
  }
  state.counters["objects/s"] =
      benchmark::Counter(static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

// The file read whole from disk, and loaded from disk: the plain read is
// the yardstick of the load.
void BM_ReadSceneFile(benchmark::State& state) {
  const std::string path = benchfiles::WriteTemporary("vm_scene_bench.nif", MakeFile());
  benchfiles::TimeWholeReads(state, path);
  state.counters["objects/s"] =
      benchmark::Counter(static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadSceneFile)->Unit(benchmark::kMillisecond);

void BM_LoadSceneFile(benchmark::State& state) {
  const scenetools::Bytes file = MakeFile();
  const std::string path = benchfiles::WriteTemporary("vm_scene_bench.nif", file);
  for (auto _ : state) {
    NiObjectStream stream;
    if (path.empty() || !stream.Load(path.c_str())) {
      state.SkipWithError("load failed");
      break;
    }
    benchmark::DoNotOptimize(stream.GetTopLevelObjectAt(0));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(file.size()));
  state.counters["objects/s"] =
      benchmark::Counter(static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

// The memory of a load, with the counting allocator installed for the
// measurement only (its bookkeeping would colour the timings above).
void BM_LoadSceneMemory(benchmark::State& state) {
  CountingAllocator counter;
  NiInitOptions options(&counter);
  NiShutdown();
  if (!NiInit(&options)) {
    state.SkipWithError("engine start failed");
    NiInit();
    return;
  }
  std::int64_t peak = 0;
  std::int64_t kept = 0;
  {
    const scenetools::Bytes file = MakeFile();
    for (auto _ : state) {
      const std::int64_t before = counter.InUse();
      counter.ResetPeak();
      NiObjectPtr root;
      {
        NiObjectStream stream;
        if (!stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size()))) {
          state.SkipWithError("load failed");
          break;
        }
        root = stream.GetTopLevelObjectAt(0);
      }
      peak = counter.Peak() - before;
      kept = counter.InUse() - before;
      benchmark::DoNotOptimize(root.Get());
    }
  }
  state.counters["peak bytes"] = static_cast<double>(peak);
  state.counters["graph bytes"] = static_cast<double>(kept);
  state.counters["peak bytes/object"] = static_cast<double>(peak) / kObjects;
  NiShutdown();
  NiInit();
}
BENCHMARK(BM_LoadSceneMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!NiInit()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  NiShutdown();
  return 0;
}
