# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

# Builds the layers of a fixture tree as the program's own are built and says
# whether the build judged them as expected: it must stop on a faulty tree,
# with the message that names the include, and go through on a sound one.
#   -DTOLLIMAR_SOURCE=<project root>  -DTREE=<folder of the layers>
#   -DLAYERS=<bottom first, separated by commas>  -DWORK=<scratch folder>
#   -DGENERATOR=<CMake generator>  -DCOMPILER=<C++ compiler>
#   -DNAMED=<text the failure must hold; empty for a sound tree>
foreach(variable TOLLIMAR_SOURCE TREE LAYERS WORK GENERATOR COMPILER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "BuildFixture: ${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${TOLLIMAR_SOURCE}/tests/layers/fixtures/project -B ${WORK}
          -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER} -DTOLLIMAR_SOURCE=${TOLLIMAR_SOURCE}
          -DTREE=${TREE} -DLAYERS=${LAYERS}
  RESULT_VARIABLE configured
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "The fixture project does not configure:\n${output}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${WORK}
  RESULT_VARIABLE built
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
file(REMOVE_RECURSE "${WORK}")

if("${NAMED}" STREQUAL "")
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "The sound tree ${TREE} does not build:\n${output}")
  endif()
  message(STATUS "The sound tree builds")
  return()
endif()
string(FIND "${output}" "${NAMED}" at)
if(built EQUAL 0)
  message(FATAL_ERROR "The tree ${TREE} builds, yet the build should stop naming ${NAMED}")
elseif(at EQUAL -1)
  message(FATAL_ERROR "The tree ${TREE} stops the build, but not naming ${NAMED}:\n${output}")
endif()
message(STATUS "The build stops naming ${NAMED}")
