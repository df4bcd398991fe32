# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
# Writes the package's changelog.gz in Debian's changelog format from the
# releases of the metainfo, which is the one record of the program's
# releases: one entry per <release>, newest first as the metainfo lists them,
# its English paragraphs and list items as the entry's lines.
#   cmake -DMETAINFO=<metainfo.xml> -DPACKAGE=<name> -DMAINTAINER=<name <mail>>
#         -DOUT=<changelog.gz> -P MakeChangelog.cmake
cmake_minimum_required(VERSION 3.25)

foreach(required METAINFO PACKAGE MAINTAINER OUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "MakeChangelog.cmake needs -D${required}=...")
  endif()
endforeach()

file(READ ${METAINFO} metainfo)

# The text of an element, as a reader sees it: inline markup dropped,
# white space folded, entities resolved (&amp; last, so that "&amp;lt;" stays
# "&lt;").
function(plain_text markup out)
  string(REGEX REPLACE "</?(em|code)>" "" text "${markup}")
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(STRIP "${text}" text)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One changelog item: the first line behind its mark, the others indented
# to the text, no line longer than 80 characters.
function(wrapped_item text mark out)
  string(LENGTH "${mark}" indent)
  string(REPEAT " " ${indent} continuation)
  string(REPLACE " " ";" words "${text}")
  set(lines "")
  set(line "${mark}")
  set(line_has_word FALSE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line_has_word AND length GREATER 80)
      string(APPEND lines "${line}\n")
      set(line "${continuation}${word}")
    elseif(line_has_word)
      string(APPEND line " ${word}")
    else()
      string(APPEND line "${word}")
    endif()
    set(line_has_word TRUE)
  endforeach()
  set(${out} "${lines}${line}\n" PARENT_SCOPE)
endfunction()

set(changelog "")
set(rest "${metainfo}")
set(count 0)
while(TRUE)
  string(FIND "${rest}" "<release " start)
  if(start EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" ">" tag_end)
  string(SUBSTRING "${rest}" 0 ${tag_end} tag)
  # A release written as one empty element has no text of its own.
  string(FIND "${rest}" "</release>" end)
  if(tag MATCHES "/$" OR end EQUAL -1)
    set(body "")
    math(EXPR skip "${tag_end} + 1")
  else()
    string(SUBSTRING "${rest}" 0 ${end} body)
    math(EXPR skip "${end} + 10")
  endif()
  string(SUBSTRING "${rest}" ${skip} -1 rest)

  if(NOT tag MATCHES "version=\"([^\"]+)\"")
    message(FATAL_ERROR "a <release> in ${METAINFO} has no version: ${tag}")
  endif()
  set(version "${CMAKE_MATCH_1}")
  if(NOT tag MATCHES "date=\"([0-9]+-[0-9]+-[0-9]+)\"")
    message(FATAL_ERROR "release ${version} in ${METAINFO} has no date (YYYY-MM-DD)")
  endif()
  set(date "${CMAKE_MATCH_1}")
  # RFC 5322, as Debian's changelogs date their entries.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${date}"
                  OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)

  # The English text: paragraphs and list items without an xml:lang.
  string(REGEX REPLACE "</?(em|code)>" "" body "${body}")
  string(REGEX MATCHALL "<(p|li)>[^<]*</(p|li)>" elements "${body}")
  set(items "")
  foreach(element IN LISTS elements)
    string(REGEX MATCH "^<(p|li)>" opening "${element}")
    string(REGEX REPLACE "^<(p|li)>(.*)</(p|li)>$" "\\2" markup "${element}")
    plain_text("${markup}" text)
    if(opening STREQUAL "<li>")
      wrapped_item("${text}" "    - " item)
    else()
      wrapped_item("${text}" "  * " item)
    endif()
    string(APPEND items "${item}")
  endforeach()
  if(items STREQUAL "")
    set(items "  * Release ${version}.\n")
  endif()

  if(count GREATER 0)
    string(APPEND changelog "\n")
  endif()
  string(APPEND changelog "${PACKAGE} (${version}) unstable; urgency=medium\n\n${items}\n"
                          " -- ${MAINTAINER}  ${stamp}\n")
  math(EXPR count "${count} + 1")
endwhile()

if(count EQUAL 0)
  message(FATAL_ERROR "${METAINFO} lists no <release>")
endif()

# gzip -n: neither the file's name nor its time goes into the archive, so the
# same releases give the same bytes.
string(REGEX REPLACE "\\.gz$" "" plain "${OUT}")
file(WRITE "${plain}" "${changelog}")
execute_process(COMMAND gzip -9nf "${plain}" COMMAND_ERROR_IS_FATAL ANY)
