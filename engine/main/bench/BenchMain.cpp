// The engine benchmarks run inside a started engine: the default pooled
// allocator is installed and the main library (interned strings) is up.
#include <benchmark/benchmark.h>

#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiMainSDM.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!NiInit()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  NiShutdown();
  return 0;
}
