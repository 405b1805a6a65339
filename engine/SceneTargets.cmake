# The scene graph and its scene-file stream: the builder tool used by the
# tests, the fuzz target of scene-file loading and the stream benchmark.

# The scene builder is a tool source without a library of its own; the
# engine tests use it to make their scene files.
if(TARGET engine_core_tests)
  target_sources(engine_core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/core/tools/SceneBuilder.cpp)
endif()

vm_fuzz(NAME engine_scene_fuzz
        SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz/SceneFileFuzz.cpp
        DEPS vm_engine_core
        CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz/corpus)

vm_benchmark(NAME engine_scene_bench
             SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/bench/SceneStreamBench.cpp
                     ${CMAKE_CURRENT_SOURCE_DIR}/core/tools/SceneBuilder.cpp
             DEPS vm_engine_core)
