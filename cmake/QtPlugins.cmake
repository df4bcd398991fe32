# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# The Qt plugins linked into an executable when Qt is a static library (the
# Windows build). A shared Qt loads its plugins at run time and needs none of
# this. Qt's own default would add the Windows style and the ICO reader to the
# program and leave the offscreen platform out, so each executable names its
# plugins:
# - PROGRAM: what tollimar.exe draws and reads through, the windows platform
#   and the GIF reader of the author picture;
# - HEADLESS: the tests, the screenshot tool and the resource generators,
#   which run without a display: the offscreen platform besides, and the ICO
#   reader for the icon's checks.
function(tollimar_qt_plugins target role)
  if(QT6_IS_SHARED_LIBS_BUILD)
    return()
  endif()
  set(plugins Qt6::QGifPlugin)
  if(WIN32)
    list(APPEND plugins Qt6::QWindowsIntegrationPlugin)
  endif()
  if(role STREQUAL "HEADLESS")
    list(APPEND plugins Qt6::QOffscreenIntegrationPlugin Qt6::QICOPlugin)
  elseif(NOT role STREQUAL "PROGRAM")
    message(FATAL_ERROR "tollimar_qt_plugins: role ${role} is neither PROGRAM nor HEADLESS")
  endif()
  qt_import_plugins(${target} NO_DEFAULT INCLUDE ${plugins})
endfunction()
