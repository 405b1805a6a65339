# The launcher's installation state, option files, configuration tables and
# service registry keys.
vm_module(NAME vm_launcher_config DIR ${CMAKE_CURRENT_LIST_DIR}/config DEPS vm_support vm_platform)

# The tests that show message boxes or touch the editions' registry keys sit
# in tests/posix: in the Windows builds the boxes are real and the registry is
# the machine's own.
vm_tests(NAME launcher_config_tests DIR ${CMAKE_CURRENT_LIST_DIR}/config/tests
         DEPS vm_launcher_config WINDOWS)

set(VM_LAUNCHER_CONFIG_FUZZ patch_state options tables)
foreach(name IN LISTS VM_LAUNCHER_CONFIG_FUZZ)
  vm_fuzz(NAME fuzz_launcher_${name}
          SOURCES ${CMAKE_CURRENT_LIST_DIR}/config/fuzz/Fuzz_${name}.cpp
          DEPS vm_launcher_config
          CORPUS ${CMAKE_CURRENT_LIST_DIR}/config/fuzz/corpus/${name})
endforeach()

if(TARGET launcher_config_tests)
  # The sample installation's launcher files are checked where the data build
  # writes them.
  add_dependencies(launcher_config_tests vm_data)
  target_compile_definitions(launcher_config_tests PRIVATE VM_RUNTIME_DIR="${VM_RUNTIME_DIR}")
endif()
