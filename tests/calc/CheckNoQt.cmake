# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Fails when the arithmetic reaches for Qt: a source that includes a Qt header,
# or a library linked to the calc target.
#   -DSOURCE_DIR=<folder to scan>  -DLINKED=<the target's link libraries>
if(NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "CheckNoQt: SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.hpp" "${SOURCE_DIR}/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "CheckNoQt: no sources found in ${SOURCE_DIR}")
endif()

set(offences "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
  foreach(line IN LISTS includes)
    string(APPEND offences "\n  ${source}: ${line}")
  endforeach()
endforeach()

if(NOT "${LINKED}" STREQUAL "")
  string(APPEND offences "\n  the target links: ${LINKED}")
endif()

if(offences)
  message(FATAL_ERROR "The arithmetic must stay free of Qt:${offences}")
endif()
message(STATUS "No Qt in ${SOURCE_DIR}")
