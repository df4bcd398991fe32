# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 toolchain
# (packages mingw-w64 and g++-mingw-w64-x86-64-posix). The posix flavour
# provides std::thread, which GoogleTest needs.
#
# The Qt that the program ships with is static with the compiler's runtime
# linked in, and the program links it in the same way (cmake/WindowsBuild.cmake),
# so one C++ runtime serves the whole process and no DLL goes beside it.
#
# A build against Qt loads Qt's own toolchain file, which chains to this one
# and adds Qt's folder to the find root (see CMakePresets.json).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOLLIMAR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOLLIMAR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLLIMAR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLLIMAR_MINGW_TRIPLET}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TOLLIMAR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run through Wine when CMake or GoogleTest need to run one.
find_program(TOLLIMAR_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(TOLLIMAR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TOLLIMAR_WINE})
endif()
