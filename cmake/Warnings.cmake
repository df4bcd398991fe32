# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# One place for the warning level of every target of ours.
function(tollimar_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8 /permissive-)
    if(TOLLIMAR_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()
    # Shadowed names, conversions that can change a value or its sign, and
    # C casts, on top of the usual sets; headers of Qt, GoogleTest and the
    # system are included as system headers and stay quiet.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wsign-conversion -Wold-style-cast)
    if(TOLLIMAR_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()
