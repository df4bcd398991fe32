# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Compiles one table fixture and says whether the compiler judged it as
# expected: a sound table must build; a faulty one must stop the build, and
# with a message that names its fault where it lies, so that a fixture
# stopped by some other error, or in another row, does not count.
#   -DCOMPILER=<C++ compiler>  -DSOURCE=<fixture>  -DINCLUDE=<project root>
#   -DNAMED=<text the message must hold; empty for a sound table>
foreach(variable COMPILER SOURCE INCLUDE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "CompileFixture: ${variable} is not set")
  endif()
endforeach()

execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${INCLUDE} ${SOURCE}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

# GCC and clang spell template arguments apart: GCC writes an address as
# "(& name)", clang writes "&name" and an unsigned number as "5UL".
set(spelled "${output}")
string(REGEX REPLACE "\\(& ([^()]*)\\)" "&\\1" spelled "${spelled}")
string(REGEX REPLACE "([0-9])UL" "\\1" spelled "${spelled}")

if("${NAMED}" STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The sound table ${SOURCE} does not build:\n${output}")
  endif()
  message(STATUS "The sound table builds")
  return()
endif()
string(FIND "${spelled}" "${NAMED}" at)
if(result EQUAL 0)
  message(FATAL_ERROR "The table ${SOURCE} builds, yet the message should name ${NAMED}")
elseif(at EQUAL -1)
  message(FATAL_ERROR "The table ${SOURCE} stops the build, but not naming ${NAMED}:\n${output}")
else()
  message(STATUS "The table stops the build naming ${NAMED}")
endif()
