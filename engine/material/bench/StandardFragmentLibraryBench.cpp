// The standard fragment library's creation (68 fragments with their
// resources and code blocks, then released) next to a library of 68 empty
// fragment nodes made and released the same way. Each reports its engine
// and heap allocations per library.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/animation/bench/AllocationCounting.h"
#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/material/NiStandardFragmentLibrary.h"

namespace {

void ReportAllocations(benchmark::State& state, std::uint64_t engine, std::uint64_t heap) {
  const double libraries = static_cast<double>(state.iterations());
  state.counters["engine_allocs"] = static_cast<double>(animbench::EngineAllocations() - engine) / libraries;
  state.counters["heap_allocs"] = static_cast<double>(animbench::HeapAllocations() - heap) / libraries;
}

void StandardLibraryCreation(benchmark::State& state) {
  const std::uint64_t engine = animbench::EngineAllocations();
  const std::uint64_t heap = animbench::HeapAllocations();
  for (auto _ : state) {
    NiFragmentLibraryPtr library = CreateStandardFragmentLibrary();
    benchmark::DoNotOptimize(library->GetFragmentCount());
  }
  ReportAllocations(state, engine, heap);
}
BENCHMARK(StandardLibraryCreation)->Unit(benchmark::kMicrosecond);

void EmptyNodeLibrary(benchmark::State& state) {
  const std::uint64_t engine = animbench::EngineAllocations();
  const std::uint64_t heap = animbench::HeapAllocations();
  for (auto _ : state) {
    NiFragmentLibraryPtr library = new NiFragmentLibrary(kStandardFragmentLibraryVersion);
    for (std::uint32_t i = 0; i < kStandardFragmentCount; ++i) {
      NiMaterialFragmentNodePtr node = new NiMaterialFragmentNode;
      library->AddFragment(node);
    }
    benchmark::DoNotOptimize(library->GetFragmentCount());
  }
  ReportAllocations(state, engine, heap);
}
BENCHMARK(EmptyNodeLibrary)->Unit(benchmark::kMicrosecond);

}  // namespace
