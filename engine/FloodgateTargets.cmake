# The task system: the benchmark of workflow throughput, inline and on
# worker pools of several sizes.
vm_benchmark(NAME engine_floodgate_bench
             SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/bench/BenchMain.cpp
                     ${CMAKE_CURRENT_SOURCE_DIR}/core/floodgate/bench/FloodgateBench.cpp
             DEPS vm_engine_core)
