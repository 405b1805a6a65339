// Loading a generated scene of legacy geometry from disk: 1,000 triangle
// shapes of 64 triangles each (64,000 triangles), 100 of them skinned to
// skeletons of two bones, set against reading the same file plainly.
// Reported in bytes per second (and shapes per second); the load should
// reach at least a quarter of the plain read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/main/bench/BenchFiles.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/tools/SceneBuilder.h"

namespace {

constexpr std::uint32_t kShapes = 1000;
constexpr std::uint32_t kTrianglesPerShape = 64;
constexpr std::uint32_t kSkinned = 100;

const std::string& GeometryFile(std::uint32_t* size) {
  static std::uint32_t bytes = 0;
  static const std::string path = [] {
    NiNodePtr root = scenetools::SceneBuilder::MakeGeneratedGeometry(kShapes, kTrianglesPerShape, kSkinned);
    const scenetools::Bytes file = scenetools::SceneBuilder::Save({root});
    bytes = static_cast<std::uint32_t>(file.size());
    return file.empty() ? std::string() : benchfiles::WriteTemporary("vm_geometry_bench.nif", file);
  }();
  if (size != nullptr) *size = bytes;
  return path;
}

void BM_ReadGeometryFile(benchmark::State& state) {
  std::uint32_t size = 0;
  const std::string& path = GeometryFile(&size);
  std::vector<std::uint8_t> buffer;
  for (auto _ : state) {
    if (path.empty() || benchfiles::ReadWhole(path, buffer) != size) {
      state.SkipWithError("read failed");
      break;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
  state.counters["shapes/s"] =
      benchmark::Counter(static_cast<double>(kShapes), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["file bytes"] = size;
}
BENCHMARK(BM_ReadGeometryFile)->Unit(benchmark::kMillisecond);

void BM_LoadGeometryFile(benchmark::State& state) {
  std::uint32_t size = 0;
  const std::string& path = GeometryFile(&size);
  for (auto _ : state) {
    NiObjectStream stream;
    if (path.empty() || !stream.Load(path.c_str()) || stream.GetTopLevelObjectCount() != 1) {
      state.SkipWithError("load failed");
      break;
    }
    benchmark::DoNotOptimize(stream.GetTopLevelObjectAt(0));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
  state.counters["shapes/s"] =
      benchmark::Counter(static_cast<double>(kShapes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadGeometryFile)->Unit(benchmark::kMillisecond);

}  // namespace
