// The pooled allocator against the C allocator for small blocks, on one and
// on four threads: single allocate/release pairs, and runs of many live
// blocks released in the order they were taken.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/system/NiMemObject.h"

namespace {

constexpr int kRunLength = 512;

// Sizes 8 to 256 as the engine asks for them.
void SmallSizes(benchmark::internal::Benchmark* bench) {
  for (int size : {8, 16, 24, 32, 48, 64, 96, 128, 192, 248, 256}) bench->Arg(size);
}

void BM_MallocPair(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    void* block = std::malloc(size);
    benchmark::DoNotOptimize(block);
    std::free(block);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PooledRawPair(benchmark::State& state) {
  // Raw blocks carry the size header; a 248-byte block fills the 256 pool.
  const auto size = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    void* block = NiRawAlloc(size);
    benchmark::DoNotOptimize(block);
    NiRawFree(block);
  }
  state.SetItemsProcessed(state.iterations());
}

template <std::size_t Size>
struct Object : NiMemObject {
  unsigned char bytes[Size];
};

template <std::size_t Size>
void BM_PooledObjectPair(benchmark::State& state) {
  for (auto _ : state) {
    auto* object = new Object<Size>;
    benchmark::DoNotOptimize(object);
    delete object;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_MallocRun(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  std::vector<void*> blocks(kRunLength);
  for (auto _ : state) {
    for (void*& block : blocks) block = std::malloc(size);
    benchmark::DoNotOptimize(blocks.data());
    for (void* block : blocks) std::free(block);
  }
  state.SetItemsProcessed(state.iterations() * kRunLength);
}

void BM_PooledRawRun(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  std::vector<void*> blocks(kRunLength);
  for (auto _ : state) {
    for (void*& block : blocks) block = NiRawAlloc(size);
    benchmark::DoNotOptimize(blocks.data());
    for (void* block : blocks) NiRawFree(block);
  }
  state.SetItemsProcessed(state.iterations() * kRunLength);
}

}  // namespace

BENCHMARK(BM_MallocPair)->Apply(SmallSizes)->Threads(1)->Threads(4);
BENCHMARK(BM_PooledRawPair)->Apply(SmallSizes)->Threads(1)->Threads(4);
BENCHMARK(BM_PooledObjectPair<16>)->Threads(1)->Threads(4);
BENCHMARK(BM_PooledObjectPair<64>)->Threads(1)->Threads(4);
BENCHMARK(BM_PooledObjectPair<256>)->Threads(1)->Threads(4);
BENCHMARK(BM_MallocRun)->Apply(SmallSizes)->Threads(1)->Threads(4);
BENCHMARK(BM_PooledRawRun)->Apply(SmallSizes)->Threads(1)->Threads(4);
