# The Windows side of tollimar.exe: its icon and version resource, and a
# deployment step that copies the Qt libraries and plugins it needs beside it,
# so the installed folder runs on a machine without Qt.

set(TOLLIMAR_ICON_FILE "${PROJECT_SOURCE_DIR}/resources/tollimar.ico")
configure_file(${CMAKE_CURRENT_LIST_DIR}/tollimar.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tollimar.rc @ONLY)
target_sources(tollimar PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tollimar.rc)

# Qt 6.5 renamed the argument that returns the script's path.
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
  qt_generate_deploy_app_script(TARGET tollimar OUTPUT_SCRIPT tollimar_deploy_script
                                NO_UNSUPPORTED_PLATFORM_ERROR)
else()
  qt_generate_deploy_app_script(TARGET tollimar FILENAME_VARIABLE tollimar_deploy_script
                                NO_UNSUPPORTED_PLATFORM_ERROR)
endif()
install(SCRIPT ${tollimar_deploy_script})
