# Helpers shared by every area of the tree.
#
#   vm_module(NAME <target> [DIR <dir>] [DEPS <targets>...] [EXCLUDE <regex>...])
#       A static library from every .cpp below DIR (default: the current source
#       folder), leaving out tests/, fuzz/, bench/ and tools/ folders, and the
#       platform folders that do not belong to the build (win32/ off Windows,
#       posix/ on Windows).
#
#   vm_tests(NAME <target> [DIR <dir>] [DEPS <targets>...] [WINDOWS] [WINDOWS_ONLY]
#            [DISPLAY] [THREADS] [TIMEOUT <s>])
#       One GoogleTest program from the .cpp files in DIR (default: tests/),
#       plus DIR/win32 or DIR/posix. It runs in the native build; WINDOWS also
#       runs it in the Windows builds (under Wine), WINDOWS_ONLY only there.
#       DISPLAY marks tests that open real windows (Wine needs an X display).
#       THREADS labels it `threads`: the linux-tsan preset runs these tests.
#
#   vm_thread_tests(NAME <test> PROGRAM <test target> FILTER <gtest filter>)
#       In the ThreadSanitizer build only: a test running the cases of PROGRAM
#       that FILTER selects, labelled `threads`. For test programs that hold
#       threaded and single-threaded cases together.
#
#   vm_fuzz(NAME <target> SOURCES <files> [DEPS <targets>...] [CORPUS <dir>])
#       A fuzz target. With VM_LIBFUZZER it links libFuzzer; otherwise it links
#       a replay driver and runs as a test over its corpus plus a fixed number of
#       generated inputs, so every native test run exercises it.
#
#       In the fuzz preset every target also joins vm_fuzz_all and the list
#       that scripts/fuzz runs.
#
#   vm_benchmark(NAME <target> SOURCES <files> [DEPS <targets>...])
#       A Google Benchmark program (native builds only; built, not run by tests).

set(VM_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

add_library(vm_options INTERFACE)
target_include_directories(vm_options INTERFACE ${VM_SOURCE_ROOT})
target_compile_options(vm_options INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wno-unused-parameter>)
if(WIN32)
  target_compile_definitions(vm_options INTERFACE
    UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
endif()
if(VM_SANITIZE)
  target_compile_options(vm_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vm_options INTERFACE -fsanitize=address,undefined)
endif()
if(VM_TSAN)
  target_compile_options(vm_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(vm_options INTERFACE -fsanitize=thread)
endif()
if(VM_LIBFUZZER)
  # Coverage for every library the fuzz targets reach, not only their own files.
  target_compile_options(vm_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND (VM_SANITIZE OR VM_TSAN))
  target_compile_options(vm_options INTERFACE -O1)
endif()

function(_vm_collect_sources out dir)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  set(_keep)
  foreach(f IN LISTS _all)
    file(RELATIVE_PATH rel ${dir} ${f})
    if(rel MATCHES "(^|/)(tests|fuzz|bench|tools)/")
      continue()
    endif()
    if(WIN32 AND rel MATCHES "(^|/)posix/")
      continue()
    endif()
    if(NOT WIN32 AND rel MATCHES "(^|/)win32/")
      continue()
    endif()
    list(APPEND _keep ${f})
  endforeach()
  set(${out} ${_keep} PARENT_SCOPE)
endfunction()

function(vm_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS;EXCLUDE" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  _vm_collect_sources(srcs ${M_DIR})
  foreach(rx IN LISTS M_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${rx}")
  endforeach()
  if(srcs)
    add_library(${M_NAME} STATIC ${srcs})
    target_link_libraries(${M_NAME} PUBLIC vm_options ${M_DEPS})
  else()
    add_library(${M_NAME} INTERFACE)
    target_link_libraries(${M_NAME} INTERFACE vm_options ${M_DEPS})
  endif()
endfunction()

function(vm_tests)
  cmake_parse_arguments(T "WINDOWS;WINDOWS_ONLY;DISPLAY;THREADS" "NAME;DIR;TIMEOUT" "DEPS" ${ARGN})
  if(NOT VM_BUILD_TESTS)
    return()
  endif()
  if(WIN32 AND NOT (T_WINDOWS OR T_WINDOWS_ONLY))
    return()
  endif()
  if(NOT WIN32 AND T_WINDOWS_ONLY)
    return()
  endif()
  if(NOT T_DIR)
    set(T_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(WIN32)
    file(GLOB plat CONFIGURE_DEPENDS ${T_DIR}/win32/*.cpp)
  else()
    file(GLOB plat CONFIGURE_DEPENDS ${T_DIR}/posix/*.cpp)
  endif()
  list(APPEND srcs ${plat})
  if(NOT srcs)
    return()
  endif()
  add_executable(${T_NAME} ${srcs})
  target_link_libraries(${T_NAME} PRIVATE vm_options ${T_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VM_TEST_OUTPUT_DIR})
  target_compile_definitions(${T_NAME} PRIVATE VM_TEST_DATA_DIR="${T_DIR}/data")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
    WORKING_DIRECTORY ${VM_TEST_OUTPUT_DIR})
  if(T_DISPLAY)
    set_property(TEST ${T_NAME} APPEND PROPERTY LABELS display)
  endif()
  if(T_THREADS)
    set_property(TEST ${T_NAME} APPEND PROPERTY LABELS threads)
  endif()
endfunction()

function(vm_thread_tests)
  cmake_parse_arguments(T "" "NAME;PROGRAM;FILTER" "" ${ARGN})
  if(NOT VM_TSAN OR NOT VM_BUILD_TESTS)
    return()
  endif()
  if(NOT TARGET ${T_PROGRAM})
    message(FATAL_ERROR "vm_thread_tests: no test program ${T_PROGRAM}")
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_PROGRAM} --gtest_brief=1 --gtest_filter=${T_FILTER})
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 600 LABELS threads
    WORKING_DIRECTORY ${VM_TEST_OUTPUT_DIR})
endfunction()

function(vm_fuzz)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;DEPS" ${ARGN})
  if(WIN32 OR NOT VM_BUILD_TESTS)
    return()
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE vm_options ${F_DEPS})
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(VM_LIBFUZZER)
    target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    # scripts/fuzz builds vm_fuzz_all and reads the list of targets and their
    # corpus folders that vm_fuzz_write_list writes.
    add_dependencies(vm_fuzz_all ${F_NAME})
    set(corpus "")
    if(F_CORPUS)
      get_filename_component(corpus "${F_CORPUS}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set_property(GLOBAL APPEND PROPERTY VM_FUZZ_TARGETS "${F_NAME}\t${corpus}")
  else()
    target_sources(${F_NAME} PRIVATE ${VM_SOURCE_ROOT}/cmake/FuzzReplayMain.cpp)
    set(args)
    if(F_CORPUS)
      list(APPEND args ${F_CORPUS})
    endif()
    add_test(NAME ${F_NAME} COMMAND ${F_NAME} -runs=3000 ${args})
    set_tests_properties(${F_NAME} PROPERTIES TIMEOUT 600 LABELS fuzz)
  endif()
endfunction()

if(VM_LIBFUZZER)
  add_custom_target(vm_fuzz_all)
endif()

# Writes build/<preset>/fuzz/targets.txt: one line per fuzz target, its name
# and its corpus folder separated by a tab. Called once, after every area.
function(vm_fuzz_write_list)
  if(NOT VM_LIBFUZZER)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY VM_FUZZ_TARGETS)
  string(REPLACE ";" "\n" text "${targets}")
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz/targets.txt "${text}\n")
endfunction()

function(vm_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;DEPS" ${ARGN})
  if(WIN32 OR NOT VM_BUILD_TESTS OR NOT TARGET benchmark::benchmark)
    return()
  endif()
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE vm_options ${B_DEPS} benchmark::benchmark)
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# A Windows GUI program with its version resource.
#   vm_program(NAME <target> OUTPUT <file name without .exe> SOURCES <files>
#              DEPS <targets> RC <resource script> DESCRIPTION <text>)
function(vm_program)
  cmake_parse_arguments(P "" "NAME;OUTPUT;RC;DESCRIPTION" "SOURCES;DEPS" ${ARGN})
  set(VM_PROGRAM_DESCRIPTION "${P_DESCRIPTION}")
  set(VM_PROGRAM_FILE "${P_OUTPUT}.exe")
  set(VM_PROGRAM_INTERNAL "${P_OUTPUT}")
  set(VM_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  set(VM_VERSION_TEXT "${PROJECT_VERSION}")
  configure_file(${VM_SOURCE_ROOT}/cmake/Version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME}_version.rc @ONLY)
  add_executable(${P_NAME} WIN32 ${P_SOURCES} ${P_RC} ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME}_version.rc)
  target_link_libraries(${P_NAME} PRIVATE vm_options ${P_DEPS})
  set_target_properties(${P_NAME} PROPERTIES OUTPUT_NAME ${P_OUTPUT})
  target_link_options(${P_NAME} PRIVATE -municode)
endfunction()
