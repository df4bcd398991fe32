#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# The Windows program under Wine, in a Wine prefix of its own that this run
# makes and removes, on an Xvfb display of its own, with the prefix's
# wineserver stopped at the end:
# 1. every GoogleTest suite of the cross build (the list the build writes,
#    tests/gtest-suites.txt) with the offscreen platform;
# 2. the zip as a player gets it: unpacked into "C:\游戏 工具\", started with
#    nothing of the build tree on its path, and driven with real X input;
#    then tollimar.exe alone in an empty folder, and once more at 144 DPI.
# Usage: scripts/lib/windows-wine.sh BUILD_DIR ZIP
# TOLLIMAR_WINE_DISPLAY picks the display (":95"); otherwise Xvfb picks a
# free one.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "$1")
zip=$(realpath "$2")
qt=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=\(.*\)\/lib\/cmake\/Qt6\/qt.toolchain.cmake$/\1/p' \
         "$build/CMakeCache.txt")
[ -d "$qt/bin" ] || { echo "FAIL: $build was not configured against a Windows Qt" >&2; exit 1; }

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
work=$(mktemp -d /tmp/tollimar-wine.XXXXXX)
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
# Mono and Gecko are declined, so Wine never asks to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Files with Chinese names open only under a UTF-8 locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH WINEPATH

xvfb_pid=
program_pid=
cleanup() {
    local status=$?
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    if [ -d "$WINEPREFIX" ]; then
        "$wineserver" -k 2>/dev/null || true
        "$wineserver" -w 2>/dev/null || true
        # The server's socket folder is named by the prefix's device and inode.
        local socket
        socket=$(printf 'server-%s-%x' "$(stat -c %D "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
        for dir in /tmp/wine-*/"$socket" /tmp/.wine-"$(id -u)"/"$socket"; do
            [ -d "$dir" ] || continue
            rm -rf "$dir"
            rmdir "$(dirname "$dir")" 2>/dev/null || true
        done
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    exit $status
}
trap cleanup EXIT

# A display of our own, with its number from Xvfb unless one is given.
if [ -n "${TOLLIMAR_WINE_DISPLAY:-}" ]; then
    Xvfb "$TOLLIMAR_WINE_DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$TOLLIMAR_WINE_DISPLAY
else
    exec 8>"$work/display"
    Xvfb -displayfd 8 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -n1 "$work/display")
fi
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

echo "== windows: a new Wine prefix"
start=$(date +%s)
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w
echo "prefix ready in $(($(date +%s) - start)) s"
drive_c=$WINEPREFIX/drive_c
# The CJK faces that the layout is made for (and the author picture's), in
# the Windows font folder: the offscreen platform reads fonts from there (the
# test mains point it there), the windows platform through the system's font
# list. Qt 6.8 reads single-face files only there, so the faces are taken out
# of Debian's collection unchanged.
cjk=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
[ -f "$cjk" ] || { echo "FAIL: $cjk is missing (package fonts-noto-cjk)" >&2; exit 1; }
/usr/bin/python3 scripts/lib/extract-font-faces.py "$cjk" "$drive_c/windows/Fonts" \
    "Noto Sans Mono CJK SC" "Noto Sans CJK SC"

windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

echo "== windows: every test suite under Wine, offscreen"
mapfile -t suites < <(grep -v '^$' "$build/tests/gtest-suites.txt")
[ ${#suites[@]} -gt 0 ] || { echo "FAIL: the cross build lists no test suite" >&2; exit 1; }
# The suites carry Qt, its plugins and the compiler's runtime inside, as the
# program does; the offscreen platform is their default
# (tests/support/QtTestEnvironment.h).

# Unix symbolic links at the skin's path, made from this side since Wine
# makes no Windows links: to a file, to a directory and to an empty one, each
# in a program folder of its own (tests/ui/SkinFileTest.cpp).
links=$drive_c/tollimar-links
skin_name=$(source "$build/identity.sh" && echo "$skin_file")
mkdir -p "$links/file" "$links/dir" "$links/empty-dir" "$links/targets/folder" "$links/targets/empty"
printf 'keep me' >"$links/targets/precious.txt"
printf 'inside' >"$links/targets/folder/inside"
ln -s ../targets/precious.txt "$links/file/$skin_name"
ln -s ../targets/folder "$links/dir/$skin_name"
ln -s ../targets/empty "$links/empty-dir/$skin_name"
export TOLLIMAR_WINE_LINKS
TOLLIMAR_WINE_LINKS=$(windows_path "$links")
status=0
for suite in "${suites[@]}"; do
    echo "-- $(basename "$suite")"
    # Each suite runs in its own folder, where its files (and a skin) may land;
    # the offscreen platform's notes on window calls it ignores are left out.
    if ! (cd "$(dirname "$suite")" &&
          timeout 600 "$wine" "$suite" --gtest_brief=1 --gtest_color=no 2>&1 |
              tr -d '\r' | sed '/^This plugin does not support [A-Za-z]*()$/d'
          exit "${PIPESTATUS[0]}"); then
        echo "FAIL: $(basename "$suite") under Wine" >&2
        status=1
    fi
done
[ $status -eq 0 ] || exit $status

echo "== windows: the zip as a player gets it"
# Where the cross build's tables put each control, for the clicks.
"$wine" "$build/tools/window-places.exe" "$(windows_path "$work/places.sh")" ||
    { echo "FAIL: window-places did not run under Wine" >&2; exit 1; }
bash scripts/lib/windows-player-run.sh "$zip" "$drive_c/游戏 工具" "$work" "$build/identity.sh" \
    "$work/places.sh"
