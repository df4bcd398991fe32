# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# CPack settings. On Linux `cpack -G DEB` makes tollimar_<version>_amd64.deb
# from the install rules; on Windows `cpack -G ZIP` makes the folder a player
# unzips and runs.

set(CPACK_PACKAGE_NAME tollimar)
set(CPACK_PACKAGE_VENDOR "${TOLLIMAR_DEVELOPER_NAME}")
set(CPACK_PACKAGE_CONTACT "${TOLLIMAR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
# The Windows program is linked stripped (ui/), and a strip at install time
# would write the time of the install into its header.
if(NOT MINGW)
  set(CPACK_STRIP_FILES ON)
endif()

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "tollimar-${PROJECT_VERSION}-windows-x64")
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # A calculator, as its launcher entry says (Utility;Calculator); Debian's
  # games section is for programs in /usr/games.
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOLLIMAR_PACKAGE_MAINTAINER}")
  # The summary above is the synopsis line; this is the extended description.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "Tollimar works out how many hours stamina and vitality need to recover,\n"
      "what the synthesis of a gem takes and costs, the same for eleven gems at\n"
      "once, and shows the furniture recipes and limits. All of its texts are in\n"
      "Simplified Chinese.")
  string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
  # dpkg-shlibdeps adds the libraries the executable links (libqt6widgets6,
  # libqt6gui6, libqt6core6, libstdc++6, libc6) with their versions. The Qt
  # platform and image plugins ship in libqt6gui6 on Debian 12. The windows
  # are laid out for a CJK face whose Chinese characters are two ASCII cells
  # wide, which only a font package brings.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-zenhei")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
endif()

include(CPack)
