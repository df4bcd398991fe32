#!/usr/bin/env bash
# Shows the arithmetic on the Windows ABI: cross-compiles calc/ and its tests
# with Debian's mingw-w64 toolchain (GoogleTest built from Debian's sources,
# everything linked statically) and runs every test executable under Wine.
# A test's exit code decides. It also compiles the Windows resource script of
# the program with the cross resource compiler, so a broken script or a
# missing icon shows here and not first on a player's build machine.
# Usage: scripts/lib/windows-abi.sh [BUILD_DIR]  (default build/mingw-w64)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/mingw-w64}
triplet=x86_64-w64-mingw32
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

echo "== windows: cross-compile calc and its tests with mingw-w64"
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DTOLLIMAR_BUILD_UI=OFF \
    -DTOLLIMAR_WERROR=ON \
    -DTOLLIMAR_GTEST_FROM_SOURCE=ON \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
cmake --build "$build" -j "${TOLLIMAR_JOBS:-6}"

echo "== windows: resource script of tollimar.exe"
version=$(sed -n 's/^project(tollimar VERSION \([0-9]*\)\.\([0-9]*\)\.\([0-9]*\).*/\1 \2 \3/p' CMakeLists.txt)
read -r major minor patch <<<"$version"
sed -e "s|@TOLLIMAR_ICON_FILE@|$PWD/resources/tollimar.ico|" \
    -e "s|@PROJECT_VERSION_MAJOR@|$major|g; s|@PROJECT_VERSION_MINOR@|$minor|g" \
    -e "s|@PROJECT_VERSION_PATCH@|$patch|g; s|@PROJECT_VERSION@|$major.$minor.$patch|g" \
    packaging/windows/tollimar.rc.in >"$build/tollimar.rc"
if grep -q '@[A-Z_]*@' "$build/tollimar.rc"; then
    echo "FAIL: the resource script names a setting this check does not fill in" >&2
    exit 1
fi
"$triplet-windres" "$build/tollimar.rc" -O coff -o "$build/tollimar.res.o"
"$triplet-objdump" -h "$build/tollimar.res.o" | grep -q '\.rsrc' || {
    echo "FAIL: the compiled resource script has no resource section" >&2
    exit 1
}
echo "tollimar.rc compiles, with the icon"

echo "== windows: run the tests under Wine"
# A prefix of our own inside the build tree: nothing of the user's Wine is
# touched, and the second run starts in a fraction of a second. Mono and Gecko
# are declined, so Wine never asks to download them.
WINEPREFIX=$(realpath "$build")/wineprefix
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
trap '{ "$wineserver" -k; "$wineserver" -w; } 2>/dev/null || true' EXIT
if [ ! -d "$WINEPREFIX" ]; then
    echo "creating the Wine prefix (once)"
    "$wine" wineboot -i >/dev/null 2>&1
fi

mapfile -t tests < <(find "$build/tests" -name '*.exe' -type f | sort)
if [ ${#tests[@]} -eq 0 ]; then
    echo "FAIL: the cross build made no test executable" >&2
    exit 1
fi
status=0
for exe in "${tests[@]}"; do
    echo "-- $(basename "$exe")"
    if ! "$wine" "$exe" --gtest_brief=1 --gtest_color=no 2>&1 | tr -d '\r'; then
        status=1
    fi
done
exit $status
