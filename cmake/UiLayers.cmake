# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

# The layers of ui/ as static libraries, each checked by the build before it
# compiles: a file that includes a higher layer, a layer its library does not
# link, or a path out of its own folder stops the build, naming the file, the
# include and the layer (CheckLayers.cmake).
#   TOLLIMAR_UI_DIR     the folder whose subfolders are the layers
#   TOLLIMAR_UI_LAYERS  the layers, bottom first
set(TOLLIMAR_CHECK_LAYERS ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)

# The link line of every layer for the check, as -DLINKS_<layer>=a,b,...:
# whether a layer may include another depends on what the layers below link.
function(tollimar_ui_layer_links out)
  set(links)
  foreach(layer IN LISTS TOLLIMAR_UI_LAYERS)
    list(APPEND links
         "-DLINKS_${layer}=$<JOIN:$<TARGET_PROPERTY:tollimar_${layer},LINK_LIBRARIES>,$<COMMA>>")
  endforeach()
  set(${out} ${links} PARENT_SCOPE)
endfunction()

# One layer's library: its sources and the project's include root; its own
# CMakeLists.txt says what it links. Its sources compile only once its files
# have passed the check, which runs again whenever one of them changes.
function(tollimar_ui_layer layer)
  add_library(tollimar_${layer} STATIC ${ARGN})
  target_include_directories(tollimar_${layer} PUBLIC ${PROJECT_SOURCE_DIR})
  if(COMMAND tollimar_warnings)
    tollimar_warnings(tollimar_${layer})
  endif()

  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${TOLLIMAR_UI_DIR}/${layer}/*.h
                                            ${TOLLIMAR_UI_DIR}/${layer}/*.cpp)
  list(JOIN TOLLIMAR_UI_LAYERS "," order)
  tollimar_ui_layer_links(links)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/tollimar_${layer}_includes.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DUI_DIR=${TOLLIMAR_UI_DIR} -DLAYERS=${order} -DONLY=${layer}
            ${links} -DSTAMP=${stamp} -P ${TOLLIMAR_CHECK_LAYERS}
    DEPENDS ${files} ${TOLLIMAR_CHECK_LAYERS}
    COMMENT "Checking the includes of the ${layer} layer"
    VERBATIM)
  add_custom_target(tollimar_${layer}_includes DEPENDS ${stamp})
  add_dependencies(tollimar_${layer} tollimar_${layer}_includes)
endfunction()
