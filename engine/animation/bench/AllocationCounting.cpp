#include "engine/animation/bench/AllocationCounting.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiInitOptions.h"
#include "engine/system/NiPooledAllocator.h"

namespace {

std::atomic<std::uint64_t> g_heapAllocations{0};

// Counts the engine's allocations and passes them on.
class CountingAllocator : public NiPooledAllocator {
 public:
  void* Allocate(std::size_t& size, std::uint32_t& alignment, std::uint32_t hint, NiMemEventType event,
                 const char* file, int line, const char* function) override {
    m_uiCount.fetch_add(1);
    return NiPooledAllocator::Allocate(size, alignment, hint, event, file, line, function);
  }
  std::uint64_t Count() const { return m_uiCount.load(); }

 private:
  std::atomic<std::uint64_t> m_uiCount{0};
};

CountingAllocator* g_allocator = nullptr;

}  // namespace

namespace animbench {

std::uint64_t EngineAllocations() { return g_allocator != nullptr ? g_allocator->Count() : 0; }
std::uint64_t HeapAllocations() { return g_heapAllocations.load(); }

}  // namespace animbench

// Heap allocations of the whole program (the timed loops should make none).
void* operator new(std::size_t size) {
  g_heapAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  static CountingAllocator allocator;
  g_allocator = &allocator;
  NiInitOptions options(&allocator);
  if (!NiInit(&options)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  NiShutdown();
  return 0;
}
