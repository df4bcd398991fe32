# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# How every executable of the mingw-w64 build is linked and compiled.
if(NOT MINGW)
  return()
endif()

# One file per program: libgcc, libstdc++ and winpthreads linked in, as the
# static Qt is, so nothing but Windows' own DLLs is needed beside it.
add_link_options(-static)

# The same sources give the same bytes wherever they are built: no link time
# in the PE header, and no folder of the source or build tree in the file
# names that the code keeps (the build folder is the more specific map, so it
# comes last and wins).
add_link_options(LINKER:--no-insert-timestamp)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=tollimar
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=tollimar-build)
