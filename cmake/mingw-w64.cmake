# Cross-compiling for 64-bit Windows with Debian's mingw-w64 toolchain
# (packages mingw-w64 and g++-mingw-w64-x86-64-posix). The posix flavour
# provides std::thread, which GoogleTest needs. Everything is linked
# statically, so the executables run under Wine without any DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOLLIMAR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOLLIMAR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLLIMAR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLLIMAR_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOLLIMAR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests run through Wine when CMake or GoogleTest need to run one.
find_program(TOLLIMAR_WINE wine64 wine)
if(TOLLIMAR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TOLLIMAR_WINE})
endif()
