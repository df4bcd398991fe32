# Compiles one table fixture and says whether the compiler judged it as
# expected: a sound table must build; a faulty one must stop the build, and
# with the message that names its fault, so that a fixture stopped by some
# other error does not count.
#   -DCOMPILER=<C++ compiler>  -DSOURCE=<fixture>  -DINCLUDE=<project root>
#   -DFAULT=<what the message must name; empty for a sound table>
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

if("${FAULT}" STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The sound table ${SOURCE} does not build:\n${output}")
  endif()
  message(STATUS "The sound table builds")
elseif(result EQUAL 0)
  message(FATAL_ERROR "The table ${SOURCE} builds, yet it has the fault ${FAULT}")
elseif(NOT output MATCHES "${FAULT}")
  message(FATAL_ERROR "The table ${SOURCE} stops the build, but not for ${FAULT}:\n${output}")
else()
  message(STATUS "The table stops the build for ${FAULT}")
endif()
