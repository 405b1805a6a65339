# Shared part of the MinGW-w64 toolchains. VM_MINGW_TRIPLE is set by the caller.
set(CMAKE_C_COMPILER   ${VM_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VM_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${VM_MINGW_TRIPLE}-windres)
set(CMAKE_AR           ${VM_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB       ${VM_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries built from Debian's source packages by scripts/setup live here.
if(NOT DEFINED VM_DEPS_DIR)
  if(DEFINED ENV{VM_DEPS_DIR})
    set(VM_DEPS_DIR $ENV{VM_DEPS_DIR})
  else()
    set(VM_DEPS_DIR /var/cache/verimonde/deps)
  endif()
endif()
set(VM_DEPS_DIR ${VM_DEPS_DIR} CACHE PATH "Prefix root of the cross-built dependencies")
set(VM_MINGW_PREFIX ${VM_DEPS_DIR}/${VM_MINGW_TRIPLE})

set(CMAKE_FIND_ROOT_PATH /usr/${VM_MINGW_TRIPLE} ${VM_MINGW_PREFIX})
set(CMAKE_PREFIX_PATH ${VM_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Fully static programs: no MinGW runtime DLLs need to travel with them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests of the Windows build run under Wine through this wrapper.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run)
