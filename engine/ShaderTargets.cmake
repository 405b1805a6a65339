# The shader and material system: the fuzz target of the GPU program cache
# files (with the stream-output descriptors and stored name lists).
vm_fuzz(NAME engine_program_cache_fuzz
        SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz/ProgramCacheFuzz.cpp
        DEPS vm_engine_core
        CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz/program-cache-corpus)
