# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# The Windows side of tollimar.exe: its icon, manifest and version resource,
# and the install of the folder that `cpack` zips (Package.cmake). Two routes
# fill it:
# - mingw-w64 against the static Qt of scripts/lib/windows-qt.sh: the one
#   file tollimar.exe, with Qt, its windows platform and GIF plugins and the
#   compiler's runtime inside, and the texts that come with what is inside:
#   the licences, the notices of the code Qt bundles and of the compiler's
#   runtime (make-notices.sh, from the sources that were built), where Qt's
#   source is and how it was configured, and how to link the program again
#   with a changed Qt, which the LGPL-3 asks for.
# - MSVC with an official, shared Qt: Qt's deployment tool (windeployqt),
#   run from Qt's deploy support at install time, puts the Qt DLLs, the
#   plugins and qt.conf beside the executable.

set(TOLLIMAR_ICON_FILE "${PROJECT_SOURCE_DIR}/resources/tollimar.ico")
set(TOLLIMAR_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/tollimar.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tollimar.manifest.in ${TOLLIMAR_MANIFEST_FILE} @ONLY)
if(MSVC)
  # The MSVC linker writes a manifest of its own; CMake merges a .manifest
  # source into it, so the executable still carries one.
  set(TOLLIMAR_MANIFEST_RESOURCE "// The linker embeds the manifest.")
  target_sources(tollimar PRIVATE ${TOLLIMAR_MANIFEST_FILE})
else()
  # The GNU linker embeds none (Debian's mingw-w64 has no default-manifest.o
  # for GCC to add), so the manifest is resource 1 of type RT_MANIFEST, the
  # one Windows reads when it starts an executable.
  set(TOLLIMAR_MANIFEST_RESOURCE
      "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${TOLLIMAR_MANIFEST_FILE}\"")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/tollimar.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tollimar.rc @ONLY)
target_sources(tollimar PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tollimar.rc)
# windres reads the icon and the manifest while compiling the script; the
# property is set where the target lives, since source properties are per
# folder.
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/tollimar.rc TARGET_DIRECTORY tollimar
             APPEND PROPERTY OBJECT_DEPENDS
             ${TOLLIMAR_ICON_FILE} ${TOLLIMAR_MANIFEST_FILE})

# Qt is found below ui/; its variables and targets' helpers are needed here too.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)

if(MSVC)
  # The folder a player unzips: everything at its top, the plugins below.
  set(TOLLIMAR_WINDOWS_PLUGINS_DIR plugins)
  # windeployqt copies the Qt DLLs, the plugins, the compiler runtime and
  # writes qt.conf, all beside the executable.
  install(CODE "
    include(\"${QT_DEPLOY_SUPPORT}\")
    qt_deploy_runtime_dependencies(
      EXECUTABLE \"./$<TARGET_FILE_NAME:tollimar>\"
      BIN_DIR .
      PLUGINS_DIR ${TOLLIMAR_WINDOWS_PLUGINS_DIR}
      GENERATE_QT_CONF)")
elseif(MINGW)
  # The Qt build targets whose code the program carries; the notices cover
  # what Qt bundles into them.
  set(TOLLIMAR_QT_PARTS Core Gui Widgets QWindowsIntegrationPlugin QGifPlugin)
  set(notices ${CMAKE_CURRENT_BINARY_DIR}/NOTICES.txt)
  add_custom_command(
    OUTPUT ${notices}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/make-notices.sh ${QT6_INSTALL_PREFIX} ${notices}
            ${TOLLIMAR_QT_PARTS}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make-notices.sh
            ${QT6_INSTALL_PREFIX}/attribution/compiled-files.txt
    COMMENT "Writing the notices of the code inside tollimar.exe"
    VERBATIM)
  add_custom_target(tollimar_notices ALL DEPENDS ${notices})

  # How to link the program again with a changed Qt: this program's exact
  # source, Qt's source as its source note names it, the packages that the
  # scripts install (scripts/lib/packages.sh) and the system they run on.
  # (TOLLIMAR_SOURCE_REPOSITORY and TOLLIMAR_SOURCE_REVISION: the top-level
  # CMakeLists.txt.)
  set(qt_note ${QT6_INSTALL_PREFIX}/SOURCE.txt)
  set(TOLLIMAR_QT_SOURCE_COMMAND "apt-get source qt6-base")
  set(TOLLIMAR_QT_SOURCE_FOLDER "qt6-base-${Qt6_VERSION}+dfsg")
  if(EXISTS ${qt_note})
    file(STRINGS ${qt_note} line REGEX "^  \\(apt-get source [^)]*\\)")
    string(REGEX REPLACE "^  \\((.*)\\)\\.?$" "\\1" TOLLIMAR_QT_SOURCE_COMMAND "${line}")
    # dpkg-source unpacks into <package>-<version without its Debian revision>.
    if(TOLLIMAR_QT_SOURCE_COMMAND MATCHES "^apt-get source ([^=]+)=(.+)-[^-]+$")
      set(TOLLIMAR_QT_SOURCE_FOLDER "${CMAKE_MATCH_1}-${CMAKE_MATCH_2}")
    endif()
  endif()
  set(packages_script ${PROJECT_SOURCE_DIR}/scripts/lib/packages.sh)
  execute_process(
    COMMAND bash -c "source \"$1\" && echo \"\${BUILD_PACKAGES[*]} \${WINDOWS_BUILD_PACKAGES[*]}\""
            packages ${packages_script}
    OUTPUT_VARIABLE TOLLIMAR_WINDOWS_PACKAGES OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packages_script})
  cmake_host_system_information(RESULT TOLLIMAR_BUILD_SYSTEM QUERY DISTRIB_PRETTY_NAME)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/RELINKING.txt.in ${CMAKE_CURRENT_BINARY_DIR}/RELINKING.txt @ONLY)

  # Qt is LGPL-3, which is the GPL-3 with extra permissions: both texts, and
  # where the exact source of the Qt inside is and how it was configured.
  install(FILES ${QT6_INSTALL_PREFIX}/LICENSES/LGPL-3.0-only.txt DESTINATION . RENAME Qt-LICENSE-LGPL-3.0.txt)
  install(FILES ${QT6_INSTALL_PREFIX}/LICENSES/GPL-3.0-only.txt DESTINATION . RENAME Qt-LICENSE-GPL-3.0.txt)
  install(FILES ${qt_note} DESTINATION . RENAME Qt-SOURCE.txt)
  install(FILES ${notices} ${CMAKE_CURRENT_BINARY_DIR}/RELINKING.txt DESTINATION .)
endif()
