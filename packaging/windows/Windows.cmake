# The Windows side of tollimar.exe: its icon, manifest and version resource,
# and the install of a folder that runs on a machine without Qt: the
# executable at its top, the Qt libraries beside it, the plugins it loads
# below plugins/, a qt.conf that names that folder, and the compiler's runtime
# DLLs where the compiler needs them. `cpack` zips this folder (Package.cmake).
#
# Two routes fill the folder:
# - MSVC with an official Qt: Qt's deployment tool (windeployqt), run from
#   Qt's deploy support at install time.
# - mingw-w64 against the Qt of scripts/lib/windows-qt.sh (no windeployqt):
#   the libraries and plugins are copied by name from Qt's imported targets,
#   with libstdc++, libgcc and winpthread from the compiler.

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

# The folder a player unzips: everything at its top.
set(TOLLIMAR_WINDOWS_PLUGINS_DIR plugins)

if(MSVC)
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
  foreach(module Core Gui Widgets)
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
  endforeach()
  # The program draws through the windows platform and reads its author
  # picture through the GIF plugin; nothing else is loaded.
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
          DESTINATION ${TOLLIMAR_WINDOWS_PLUGINS_DIR}/platforms)
  install(FILES $<TARGET_FILE:Qt6::QGifPlugin>
          DESTINATION ${TOLLIMAR_WINDOWS_PLUGINS_DIR}/imageformats)

  # The program and Qt share the compiler's C++ runtime as DLLs.
  set(TOLLIMAR_MINGW_RUNTIME_DLLS)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "The compiler ${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND TOLLIMAR_MINGW_RUNTIME_DLLS "${path}")
  endforeach()
  install(FILES ${TOLLIMAR_MINGW_RUNTIME_DLLS} DESTINATION .)

  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf
       "[Paths]\nPrefix = .\nPlugins = ${TOLLIMAR_WINDOWS_PLUGINS_DIR}\n")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION .)

  # install(TARGETS) strips only our own executable; the copied DLLs are
  # stripped here, in the installed folder, when the install strips.
  find_program(TOLLIMAR_MINGW_STRIP NAMES ${TOLLIMAR_MINGW_TRIPLET}-strip x86_64-w64-mingw32-strip
               REQUIRED)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      file(GLOB_RECURSE dlls \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
      foreach(dll IN LISTS dlls)
        execute_process(COMMAND \"${TOLLIMAR_MINGW_STRIP}\" --strip-unneeded \"\${dll}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()")

  # Qt is LGPL-3, which is the GPL-3 with extra permissions: both texts, and
  # where the exact source of the shipped Qt is and how it was configured.
  set(TOLLIMAR_QT_LICENSE_DIR "${QT6_INSTALL_PREFIX}/LICENSES"
      CACHE PATH "Folder with Qt's LGPL-3.0-only.txt and GPL-3.0-only.txt")
  set(TOLLIMAR_QT_SOURCE_NOTE "${QT6_INSTALL_PREFIX}/SOURCE.txt"
      CACHE FILEPATH "Where the shipped Qt's source is and how it was configured")
  foreach(file ${TOLLIMAR_QT_LICENSE_DIR}/LGPL-3.0-only.txt ${TOLLIMAR_QT_LICENSE_DIR}/GPL-3.0-only.txt
               ${TOLLIMAR_QT_SOURCE_NOTE})
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing (scripts/lib/windows-qt.sh writes it beside its Qt)")
    endif()
  endforeach()
  install(FILES ${TOLLIMAR_QT_LICENSE_DIR}/LGPL-3.0-only.txt DESTINATION . RENAME Qt-LICENSE-LGPL-3.0.txt)
  install(FILES ${TOLLIMAR_QT_LICENSE_DIR}/GPL-3.0-only.txt DESTINATION . RENAME Qt-LICENSE-GPL-3.0.txt)
  install(FILES ${TOLLIMAR_QT_SOURCE_NOTE} DESTINATION . RENAME Qt-SOURCE.txt)
endif()
