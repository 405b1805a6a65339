// Loading a generated scene file of 1,000 meshes (each with position,
// normal, texture-coordinate and index streams: 5,001 objects) from
// memory, next to reading the same file from disk into memory; MB/s of
// both and the peak of engine memory while a load runs. And screen
// elements: quads inserted and removed in churn, as overlays do.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/main/bench/BenchFiles.h"
#include "engine/main/bench/CountingAllocator.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiInitOptions.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/mesh/tools/MeshSceneBuilder.h"

namespace {

constexpr std::uint32_t kMeshes = 1000;
constexpr std::uint32_t kQuadsPerMesh = 64;

scenetools::Bytes MakeFile() {
  return scenetools::SceneBuilder::Save(
      {scenetools::MeshSceneBuilder::MakeGeneratedMeshes(kMeshes, kQuadsPerMesh)});
}

void BM_LoadMeshScene(benchmark::State& state) {
  const scenetools::Bytes file = MakeFile();
  for (auto _ : state) {
    NiObjectStream stream;
    if (!stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size()))) {
      state.SkipWithError("load failed");
      break;
    }
    benchmark::DoNotOptimize(stream.GetTopLevelObjectAt(0));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(file.size()));
  state.counters["meshes/s"] =
      benchmark::Counter(static_cast<double>(kMeshes), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["file bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_LoadMeshScene)->Unit(benchmark::kMillisecond);

void BM_ReadMeshSceneFile(benchmark::State& state) {
  const std::string path = benchfiles::WriteTemporary("vm_mesh_bench.nif", MakeFile());
  benchfiles::TimeWholeReads(state, path);
}
BENCHMARK(BM_ReadMeshSceneFile)->Unit(benchmark::kMillisecond);

// The memory of a load, with the counting allocator installed for the
// measurement only.
void BM_LoadMeshSceneMemory(benchmark::State& state) {
  benchfiles::CountingAllocator counter;
  NiInitOptions options(&counter);
  NiShutdown();
  if (!NiInit(&options)) {
    state.SkipWithError("engine start failed");
    NiInit();
    return;
  }
  std::int64_t peak = 0;
  std::int64_t kept = 0;
  std::size_t fileBytes = 0;
  {
    const scenetools::Bytes file = MakeFile();
    fileBytes = file.size();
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
    }
  }
  state.counters["peak MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["kept MB"] = static_cast<double>(kept) / (1024.0 * 1024.0);
  state.counters["file MB"] = static_cast<double>(fileBytes) / (1024.0 * 1024.0);
  NiShutdown();
  NiInit();
}
BENCHMARK(BM_LoadMeshSceneMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// Overlay churn: 64 quads live; each step removes the oldest and inserts
// a new one, placed, textured and coloured.
void BM_ScreenElementChurn(benchmark::State& state) {
  NiMeshScreenElementsPtr screen = new NiMeshScreenElements(false, true, 1, 64, 16, 256, 64, 128, 32);
  std::vector<std::int32_t> live;
  for (int i = 0; i < 64; ++i) live.push_back(screen->Insert(4));
  std::size_t oldest = 0;
  std::uint64_t steps = 0;
  for (auto _ : state) {
    screen->Remove(live[oldest]);
    const std::int32_t handle = screen->Insert(4);
    screen->SetRectangle(handle, 0.1f, 0.2f, 0.3f, 0.4f);
    screen->SetTextures(handle, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    screen->SetColor(handle, NiColorA(1.0f, 1.0f, 1.0f, 0.5f));
    live[oldest] = handle;
    oldest = (oldest + 1) % live.size();
    ++steps;
  }
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScreenElementChurn);

}  // namespace
