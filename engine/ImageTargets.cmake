# The image readers and the image converter: one fuzz target per reader,
# the decoding and conversion benchmark, and the tool that writes the
# sample installation's start-up textures (and the readers' fuzz seeds).

set(VM_IMAGE_FUZZ_DIR ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz)
foreach(reader Tga Bmp Sgi Dds)
  string(TOLOWER ${reader} folder)
  vm_fuzz(NAME engine_${folder}_image_fuzz
          SOURCES ${VM_IMAGE_FUZZ_DIR}/${reader}ImageFuzz.cpp
          DEPS vm_engine_core
          CORPUS ${VM_IMAGE_FUZZ_DIR}/image-corpus/${folder})
endforeach()

vm_benchmark(NAME engine_image_bench
             SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/bench/BenchMain.cpp
                     ${CMAKE_CURRENT_SOURCE_DIR}/core/bench/ImageBench.cpp
             DEPS vm_engine_core)

# ImageSampleWriter draws the textures in code. The data build runs it into
# the runtime tree (through the cross-compiling emulator in the 64-bit
# Windows build; the 32-bit build cannot run it here and only compiles it).
add_executable(vm_image_samples ${CMAKE_CURRENT_SOURCE_DIR}/core/tools/ImageSampleWriter.cpp)
target_link_libraries(vm_image_samples PRIVATE vm_options vm_engine_core)
if(NOT (CMAKE_CROSSCOMPILING AND CMAKE_SIZEOF_VOID_P EQUAL 4))
  set(VM_IMAGE_SAMPLES_STAMP ${CMAKE_CURRENT_BINARY_DIR}/image_samples.stamp)
  add_custom_command(
    OUTPUT ${VM_IMAGE_SAMPLES_STAMP}
    COMMAND vm_image_samples ${VM_RUNTIME_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${VM_IMAGE_SAMPLES_STAMP}
    DEPENDS vm_image_samples
    COMMENT "Writing the sample textures"
    VERBATIM)
  add_custom_target(vm_image_data ALL DEPENDS ${VM_IMAGE_SAMPLES_STAMP})
endif()
