# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Renders one window with the screenshot tool and compares the picture byte
# for byte with the committed one; under another Qt than the one that
# rendered the committed pictures the test says so and is counted as skipped.
#   cmake -DTOOL=<tollimar_screenshot> -DWINDOW=<name> -DOPTIONS=<options>
#         -DCOMMITTED=<docs/screenshots/x.png> -DOUT=<fresh x.png>
#         -DQT_VERSION=<Qt found> -DRENDERED_WITH=<Qt of the pictures> -P CompareScreenshot.cmake
if(NOT QT_VERSION VERSION_EQUAL RENDERED_WITH)
  message("SKIPPED: the committed screenshots were rendered with Qt ${RENDERED_WITH}, "
          "this build has Qt ${QT_VERSION}")
  return()
endif()
file(REMOVE ${OUT})
execute_process(COMMAND ${TOOL} ${WINDOW} ${OUT} ${OPTIONS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the screenshot tool failed on ${WINDOW}: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${COMMITTED}
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} is not what ${WINDOW} looks like now (${OUT}); "
                      "run scripts/screenshots and commit the pictures with the change")
endif()
