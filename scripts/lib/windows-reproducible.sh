#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Builds tollimar.exe a second time, from a copy of the sources at another
# path into another build folder, and fails unless it has the same bytes as
# the one in BUILD_DIR: the same commit must give the same program wherever
# it is built. The copy holds the files git knows of (committed or not) with
# fresh file times, and its build runs without SOURCE_DATE_EPOCH: the
# program's bytes must not depend on when anything was checked out or built.
# Usage: scripts/lib/windows-reproducible.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
first=$(realpath "$1")/ui/tollimar.exe
[ -f "$first" ] || { echo "FAIL: $first is missing" >&2; exit 1; }
: "${TOLLIMAR_WINDOWS_QT:?names the Windows Qt (scripts/lib/windows-qt.sh)}"
unset SOURCE_DATE_EPOCH

work=$(mktemp -d /tmp/tollimar-again.XXXXXX)
trap 'rm -rf "$work"' EXIT
copy=$work/elsewhere/tollimar
mkdir -p "$copy"
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        if [ -e "$file" ]; then
            cp --parents -t "$copy" "$file"
        fi
    done

start=$(date +%s)
(cd "$copy" &&
     cmake --preset windows -DTOLLIMAR_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 &&
     cmake --build --preset windows --target tollimar >"$work/build.log" 2>&1) || {
    tail -n 40 "$work/configure.log" "$work/build.log" >&2
    echo "FAIL: the second build of tollimar.exe did not build" >&2
    exit 1
}
second=$copy/build/windows/ui/tollimar.exe
# No folder of either build in the program, not even one that happens to be
# the same in both. A folder counts only as a whole path, where it starts a
# string or follows a character that cannot be part of a path, so that a
# checkout at /src is not found inside Qt's own /qt-build/src/... names.
strings -a "$first" "$second" >"$work/strings.txt"
for folder in "$PWD" "$copy"; do
    pattern=$(printf '%s' "$folder" | sed 's/[][\\.*^$+?(){}|]/\\&/g')
    if LC_ALL=C grep -qE "(^|[^[:alnum:]._/-])$pattern(/|\$)" "$work/strings.txt"; then
        echo "FAIL: tollimar.exe holds the build's folder $folder" >&2
        exit 1
    fi
done
if ! cmp -s "$first" "$second"; then
    echo "FAIL: tollimar.exe built at $copy differs from $first:" >&2
    cmp -l "$first" "$second" | head -n 20 >&2 || true
    exit 1
fi
echo "tollimar.exe built again at another path in $(($(date +%s) - start)) s: the same $(stat -c %s "$first") bytes," \
     "SHA-256 $(sha256sum "$first" | cut -d' ' -f1)"
