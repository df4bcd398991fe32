# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
# The protections that the programs we ship are built with, for every target
# of ours (the presets that build the program to run or to ship turn
# TOLLIMAR_HARDEN on; the sanitizer and fuzz builds leave it off, since
# fortified string functions and the sanitizers' own checks get in each
# other's way).
#
# On Debian the flags are those that Debian's own packages get:
# dpkg-buildflags with every hardening feature (hardening=+all), asked at
# configure time, so the build follows the release it runs on. Its base
# flags (-g -O2) are left out, since the build type decides the optimisation
# and the debug information, and so are its file-prefix maps of the folder
# it was asked from, which here is no source folder. The calculations keep
# their own -ffp-contract=off (calc/), which comes after these on every
# command line; none of these flags changes floating-point results.
#
# For Windows (mingw-w64) it is what the release's mingw-w64 supports: the
# stack protector everywhere, and fortified string and stdio functions where
# its headers have them (mingw-w64 11 and later). The runtime of both is
# linked in with everything else (-static, WindowsBuild.cmake). Windows'
# compilers probe every large stack frame anyway (___chkstk_ms).
option(TOLLIMAR_HARDEN "Build with Debian's hardening flags (dpkg-buildflags) or, for Windows, mingw-w64's" OFF)
if(NOT TOLLIMAR_HARDEN)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)

if(MINGW)
  set(TOLLIMAR_HARDENING_COMPILE_FLAGS -fstack-protector-strong)
  # Fortification needs the optimiser, which every configuration of the
  # Windows build but Debug runs.
  set(CMAKE_REQUIRED_FLAGS "-O2 -D_FORTIFY_SOURCE=2")
  check_cxx_source_compiles([[
    #include <cstring>
    #if !defined(__MINGW_FORTIFY_LEVEL) || __MINGW_FORTIFY_LEVEL < 2
    #error this mingw-w64 has no fortified functions
    #endif
    int main() { return 0; }
  ]] TOLLIMAR_MINGW_HAS_FORTIFY)
  unset(CMAKE_REQUIRED_FLAGS)
  if(TOLLIMAR_MINGW_HAS_FORTIFY)
    list(APPEND TOLLIMAR_HARDENING_COMPILE_FLAGS $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
  add_compile_options(${TOLLIMAR_HARDENING_COMPILE_FLAGS})
  # GCC links the stack protector's runtime (libssp) when it links with it.
  add_link_options(-fstack-protector-strong)
  list(JOIN TOLLIMAR_HARDENING_COMPILE_FLAGS " " shown_flags)
  message(STATUS "Hardening for Windows: ${shown_flags}")
  return()
endif()

find_program(TOLLIMAR_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TOLLIMAR_DPKG_BUILDFLAGS)
  message(WARNING "TOLLIMAR_HARDEN is on, but there is no dpkg-buildflags (package dpkg-dev) "
                  "to take the hardening flags from: building without them")
  return()
endif()

# One set of dpkg-buildflags' flags, as a list.
function(tollimar_dpkg_buildflags flag out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
            "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            "DEB_${flag}_MAINT_STRIP=-g -O2"
            ${TOLLIMAR_DPKG_BUILDFLAGS} --get ${flag}
    OUTPUT_VARIABLE value
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(value UNIX_COMMAND "${value}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

tollimar_dpkg_buildflags(CPPFLAGS cppflags)
tollimar_dpkg_buildflags(CXXFLAGS cxxflags)
tollimar_dpkg_buildflags(LDFLAGS ldflags)

# Debian 12's dpkg (1.21) predates its stack-clash and branch-protection
# features, which Debian 13's (1.22) has on by default; where they are
# missing, their compiler flags stand in for them.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all"
          ${TOLLIMAR_DPKG_BUILDFLAGS} --query-features hardening
  OUTPUT_VARIABLE features
  COMMAND_ERROR_IS_FATAL ANY)
if(NOT features MATCHES "Feature: stackclash\n")
  check_cxx_compiler_flag(-fstack-clash-protection TOLLIMAR_HAS_STACK_CLASH_PROTECTION)
  if(TOLLIMAR_HAS_STACK_CLASH_PROTECTION)
    list(APPEND cxxflags -fstack-clash-protection)
  endif()
endif()
if(NOT features MATCHES "Feature: branch\n" AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
  check_cxx_compiler_flag(-fcf-protection TOLLIMAR_HAS_CF_PROTECTION)
  if(TOLLIMAR_HAS_CF_PROTECTION)
    list(APPEND cxxflags -fcf-protection)
  endif()
endif()

add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
list(JOIN cppflags " " shown_cppflags)
list(JOIN cxxflags " " shown_cxxflags)
list(JOIN ldflags " " shown_ldflags)
message(STATUS "Hardening from dpkg-buildflags: ${shown_cppflags} ${shown_cxxflags} ${shown_ldflags}")
