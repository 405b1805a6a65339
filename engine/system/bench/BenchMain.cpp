// The system library's benchmarks run inside a started system library: the
// default pooled allocator is installed and the interned-string table is up.
#include <benchmark/benchmark.h>

#include "engine/system/tests/SystemStart.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!enginetest::StartSystem()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  enginetest::StopSystem();
  return 0;
}
