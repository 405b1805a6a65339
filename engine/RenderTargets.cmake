# The renderer base, culling and scene drawing: the benchmark of culling a
# scene of a few thousand objects, alone and with drawing through the
# recording renderer and the transparency sorter.
vm_benchmark(NAME engine_culling_bench
             SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/bench/BenchMain.cpp
                     ${CMAKE_CURRENT_SOURCE_DIR}/core/bench/CullingBench.cpp
             DEPS vm_engine_core)
