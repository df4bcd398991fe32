#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Fails unless every DLL that a Windows executable imports is one of Windows'
# own: the program is one file, and a DLL outside this list (Qt's, the
# compiler's runtime) would be missing on a player's machine.
# Usage: scripts/lib/windows-imports.sh EXE
set -euo pipefail
exe=$1

# Windows 10 and 11 carry all of these in System32. The API sets
# (api-ms-win-core-*) are names that Windows itself resolves to its own DLLs.
# Qt 6.8's Gui (Debian 13) imports Direct3D 12 as well.
system_dlls=(
    advapi32.dll authz.dll comctl32.dll comdlg32.dll d3d9.dll d3d11.dll d3d12.dll dwmapi.dll
    dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll netapi32.dll
    ole32.dll oleaut32.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll
    userenv.dll uxtheme.dll version.dll winmm.dll ws2_32.dll wtsapi32.dll
)

imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imports" ] || { echo "FAIL: $exe imports no DLL at all, which objdump cannot have read right" >&2; exit 1; }
foreign=()
while IFS= read -r dll; do
    case " ${system_dlls[*]} " in
        *" $dll "*) continue ;;
    esac
    [[ $dll == api-ms-win-core-*.dll ]] && continue
    foreign+=("$dll")
done <<<"$imports"
if [ ${#foreign[@]} -gt 0 ]; then
    echo "FAIL: $(basename "$exe") imports DLLs that are not Windows' own: ${foreign[*]}" >&2
    exit 1
fi
echo "$(basename "$exe") imports $(wc -l <<<"$imports") DLLs, all of them Windows' own"
