# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

# Cross-compiling the arithmetic for WebAssembly (wasm32-wasi) with Debian's
# own clang, lld, wasi-libc and libc++ for wasm32: clang 14 on Debian 12,
# clang 19 on Debian 13 (the release's packages, scripts/lib/packages.sh).
# The newest clang that has both its WASI builtins and its WASI libc++ is
# taken; TOLLIMAR_WASM_LLVM_VERSION picks one.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# Debian 12's CMake (3.25) knows no WASI platform and takes ours
# (cmake/wasm32-wasi/Platform); a CMake with its own (Debian 13's 3.31)
# prefers that one, which names programs without a suffix.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/wasm32-wasi)

set(TOLLIMAR_WASM_TRIPLE wasm32-wasi)
if(NOT TOLLIMAR_WASM_LLVM_VERSION)
  foreach(version IN ITEMS 19 18 17 16 15 14)
    file(GLOB builtins /usr/lib/llvm-${version}/lib/clang/*/lib/wasi/libclang_rt.builtins-wasm32.a)
    if(builtins AND EXISTS /usr/bin/clang++-${version}
       AND (EXISTS /usr/lib/llvm-${version}/include/${TOLLIMAR_WASM_TRIPLE}/c++/v1
            OR EXISTS /usr/lib/llvm-${version}/lib/${TOLLIMAR_WASM_TRIPLE}/libc++.a
            OR EXISTS /usr/lib/${TOLLIMAR_WASM_TRIPLE}/libc++.a))
      set(TOLLIMAR_WASM_LLVM_VERSION ${version})
      break()
    endif()
  endforeach()
endif()
if(NOT TOLLIMAR_WASM_LLVM_VERSION)
  message(FATAL_ERROR "No clang with WASI builtins and libc++ for wasm32: install the packages of "
                      "WEB_BUILD_PACKAGES in scripts/lib/packages.sh")
endif()
set(TOLLIMAR_WASM_LLVM_VERSION ${TOLLIMAR_WASM_LLVM_VERSION} CACHE STRING "The clang version of the wasm build")

set(CMAKE_C_COMPILER /usr/bin/clang-${TOLLIMAR_WASM_LLVM_VERSION})
set(CMAKE_CXX_COMPILER /usr/bin/clang++-${TOLLIMAR_WASM_LLVM_VERSION})
set(CMAKE_C_COMPILER_TARGET ${TOLLIMAR_WASM_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${TOLLIMAR_WASM_TRIPLE})
# GNU ar would write archives without the symbol index that wasm-ld reads.
set(CMAKE_AR /usr/bin/llvm-ar-${TOLLIMAR_WASM_LLVM_VERSION} CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/llvm-ranlib-${TOLLIMAR_WASM_LLVM_VERSION} CACHE FILEPATH "")
set(CMAKE_STRIP /usr/bin/llvm-strip-${TOLLIMAR_WASM_LLVM_VERSION} CACHE FILEPATH "")

# Debian puts the WASI headers and libraries under /usr's multiarch folders,
# which the driver searches on its own; nothing of the build machine's own
# libraries may be found for the target.
set(CMAKE_FIND_ROOT_PATH /usr/lib/${TOLLIMAR_WASM_TRIPLE} /usr/include/${TOLLIMAR_WASM_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# C++ without exceptions: the arithmetic throws none, and the WASI libc++ is
# built without them.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")

# Test programs (WASI commands) run under node's WASI.
find_program(TOLLIMAR_NODE NAMES node nodejs)
if(TOLLIMAR_NODE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TOLLIMAR_NODE} --experimental-wasi-unstable-preview1 --no-warnings
      ${CMAKE_CURRENT_LIST_DIR}/../tests/wasm/run-wasi.mjs)
endif()
