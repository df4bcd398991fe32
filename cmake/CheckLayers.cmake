# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Fails when a layer of the program reaches above itself: a file that
# includes a header of a higher layer, or of a layer its library does not
# link, or a layer's library that links a higher one; or a file that includes
# by a path that climbs with ".." anywhere in it ("../form/Window.h",
# "ui/form/../look/Look.h"), which no layer check could follow.
#   -DUI_DIR=<folder whose subfolders are the layers>
#   -DLAYERS=<the layers, bottom first, separated by commas>
#   -DLINKS_<layer>=<that layer's link libraries, separated by commas> (optional)
#   -DONLY=<layer>   check that layer's files and link line alone (optional)
#   -DSTAMP=<file>   touched when the check passes (optional)
# A header directly in UI_DIR (the generated settings) may be included from
# any layer; a folder in UI_DIR that is not a layer is itself a fault (not
# looked for with ONLY). The build runs it with ONLY before it compiles each
# layer (cmake/UiLayers.cmake); the test ui_layers_reach_only_down runs it
# over every layer.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED UI_DIR OR NOT DEFINED LAYERS)
  message(FATAL_ERROR "CheckLayers: UI_DIR and LAYERS must be set")
endif()
string(REPLACE "," ";" layers "${LAYERS}")

# Layer names to their height, and the layers each one may use: itself and,
# where its link line is given, all that it links, directly or through
# another layer.
set(rank 0)
foreach(layer IN LISTS layers)
  set(rank_${layer} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()

if(DEFINED ONLY)
  if(NOT DEFINED rank_${ONLY})
    message(FATAL_ERROR "CheckLayers: ${ONLY} is none of the layers ${LAYERS}")
  endif()
  set(checked ${ONLY})
else()
  set(checked ${layers})
endif()

set(offences "")
foreach(layer IN LISTS layers)
  set(linked_${layer} "")
  if(DEFINED LINKS_${layer})
    set(has_links_${layer} TRUE)
    string(REPLACE "," ";" links "${LINKS_${layer}}")
    foreach(library IN LISTS links)
      string(REGEX REPLACE "^tollimar_" "" used "${library}")
      if(NOT used STREQUAL library AND DEFINED rank_${used})
        if(NOT rank_${used} LESS rank_${layer} AND layer IN_LIST checked)
          string(APPEND offences "\n  layer ${layer} links the layer ${used}, which is not below it")
        endif()
        list(APPEND linked_${layer} ${used})
      endif()
    endforeach()
  endif()
endforeach()
foreach(layer IN LISTS layers)
  set(reach ${layer})
  set(queue ${linked_${layer}})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND queue ${linked_${next}})
    endif()
  endwhile()
  set(reach_${layer} ${reach})
endforeach()

if(NOT DEFINED ONLY)
  file(GLOB folders LIST_DIRECTORIES true RELATIVE "${UI_DIR}" "${UI_DIR}/*")
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${UI_DIR}/${folder}" AND NOT DEFINED rank_${folder})
      string(APPEND offences "\n  ${UI_DIR}/${folder} is in no layer")
    endif()
  endforeach()
endif()

set(scanned 0)
foreach(layer IN LISTS checked)
  file(GLOB_RECURSE sources "${UI_DIR}/${layer}/*.h" "${UI_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    math(EXPR scanned "${scanned} + 1")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "[\"</]\\.\\.[/\">]")
        string(APPEND offences
               "\n  ${source}: ${line} (the ${layer} layer includes out of the file's folder)")
        continue()
      endif()
      if(NOT line MATCHES "[\"<]ui/([^/\">]+)/")
        continue()
      endif()
      set(used ${CMAKE_MATCH_1})
      if(NOT DEFINED rank_${used})
        string(APPEND offences "\n  ${source}: ${line} (no such layer)")
      elseif(rank_${used} GREATER rank_${layer})
        string(APPEND offences "\n  ${source}: ${line} (the ${layer} layer reaches up to ${used})")
      elseif(has_links_${layer} AND NOT used IN_LIST reach_${layer})
        string(APPEND offences
               "\n  ${source}: ${line} (tollimar_${layer} does not link tollimar_${used})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(scanned EQUAL 0)
  message(FATAL_ERROR "CheckLayers: no sources found in the layers of ${UI_DIR}")
endif()

if(offences)
  message(FATAL_ERROR "A layer may use only itself and the layers below it:${offences}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
message(STATUS "${scanned} files in ${UI_DIR} include only their own layer and those below")
