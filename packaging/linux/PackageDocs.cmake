# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
# What a Debian package keeps in /usr/share/doc and /usr/share/man besides the
# licence: the changelog, made from the metainfo's releases at build time,
# and the manual page in English and Simplified Chinese, both with the
# windows' captions filled in and compressed as Debian's tools expect
# (gzip -9n, no name and no time inside).
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -DMETAINFO=${metainfo} -DPACKAGE=${PROJECT_NAME}
          -DMAINTAINER=${TOLLIMAR_PACKAGE_MAINTAINER} -DOUT=${changelog}
          -P ${CMAKE_CURRENT_LIST_DIR}/MakeChangelog.cmake
  DEPENDS ${metainfo} ${CMAKE_CURRENT_LIST_DIR}/MakeChangelog.cmake
  COMMENT "Writing the package's changelog from the metainfo's releases"
  VERBATIM)

# The manual page carries the date of the newest release.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/tollimar.metainfo.xml.in newest
     REGEX "<release [^>]*date=" LIMIT_COUNT 1)
string(REGEX REPLACE ".*date=\"([0-9-]+)\".*" "\\1" TOLLIMAR_RELEASE_DATE "${newest}")

# The build's texts that the pages quote, as roff text: a backslash and a dash
# as themselves, and spaces that neither stretch nor break, so that the
# window's title reads as the title bar shows it.
foreach(text IN ITEMS TOLLIMAR_CAPTION TOLLIMAR_NAME_ZH)
  string(REPLACE "\\" "\\e" roff "${${text}}")
  string(REPLACE "-" "\\-" roff "${roff}")
  string(REPLACE " " "\\ " roff "${roff}")
  set(${text}_ROFF "${roff}")
endforeach()

# The pages by language, for the packaging tests: manual_page_<language>.
set(manual_languages en zh_CN)
set(manuals "")
foreach(language IN LISTS manual_languages)
  if(language STREQUAL en)
    set(page_dir man1)
    set(template tollimar.1.in)
  else()
    set(page_dir ${language}/man1)
    set(template tollimar.${language}.1.in)
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${page_dir}/tollimar.1)
  tollimar_captioned_file(${CMAKE_CURRENT_LIST_DIR}/${template} ${page})
  set(manual_page_${language} ${page})
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND gzip -9nkf ${page}
    DEPENDS ${page}
    VERBATIM)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${page_dir})
  list(APPEND manuals ${page}.gz)
endforeach()

add_custom_target(tollimar_package_docs ALL DEPENDS ${changelog} ${manuals})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
