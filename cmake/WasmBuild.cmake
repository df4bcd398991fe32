# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

# How everything of the WebAssembly build (cmake/wasm32-wasi.cmake) is compiled
# and linked.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "WASI")
  return()
endif()

# The same sources give the same bytes wherever they are built: no folder of
# the source or build tree in the code (the build folder is the more specific
# map, so it comes last and wins), and no names or debug sections in the
# modules. wasm-ld writes no build id unless asked.
# The smallest code, whatever the build type says before it.
add_compile_options(-Oz)

add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=tollimar
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=tollimar-build)
add_link_options(-Wl,--strip-all)
