# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Paints the icon again with the generator and compares it byte for byte with
# the committed files. The pixels follow Qt's rasteriser and its PNG writer,
# so the comparison holds for the Qt that painted the committed files; under
# another Qt the test says so and is counted as skipped.
#   cmake -DMAKE_ICON=<make-icon> -DRESOURCES=<resources/> -DOUT=<scratch folder>
#         -DQT_VERSION=<Qt found> -DPAINTED_WITH=<Qt of the committed files> -P CompareRegenerated.cmake
if(NOT QT_VERSION VERSION_EQUAL PAINTED_WITH)
  message("SKIPPED: the committed icon was painted with Qt ${PAINTED_WITH}, this build has Qt ${QT_VERSION}")
  return()
endif()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${MAKE_ICON} ${OUT}/tollimar.ico ${OUT}/tollimar-48.png
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make-icon failed: ${status}")
endif()
foreach(name tollimar.ico tollimar-48.png)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${RESOURCES}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "resources/${name} is not what make-icon paints now "
                        "(${OUT}/${name}); run the regenerate-resources target and commit the result")
  endif()
endforeach()
