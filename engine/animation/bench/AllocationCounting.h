#pragma once
// The harness of the animation benchmarks: the engine runs on an allocator
// that counts its allocations, global operator new counts the heap's, and
// the program's main starts the engine around the benchmark run. The timed
// loops read both counts before and after to show they allocate nothing.
#include <cstdint>

namespace animbench {

std::uint64_t EngineAllocations();
std::uint64_t HeapAllocations();

}  // namespace animbench
