#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

# Builds the web edition's files a second time, from a copy of the sources at
# another path into another build folder, and fails unless every file has
# the same bytes as in the first build: the same commit must give the same
# files wherever it is built. The copy holds the files git knows of
# (committed or not) with fresh file times, and its build runs without
# SOURCE_DATE_EPOCH. No file may hold a folder of either build. Today the
# files are the wasm preset's build/wasm/web/: the calculations module.
# Usage: scripts/lib/web-reproducible.sh BUILD_DIR (the wasm preset's, build/wasm)
#
# Sourced with --functions, it only defines the helpers below, for checks of
# more folders.

# Copies the files git knows of into DEST; outside a git checkout (the
# Debian 13 stage's copy) every file but the build trees.
web_copy_sources() {
    local dest=$1
    mkdir -p "$dest"
    if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        tar -c --exclude=./build --exclude='./build-*' . | tar -x -C "$dest"
        return
    fi
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            if [ -e "$file" ]; then
                cp --parents -t "$dest" "$file"
            fi
        done
}

# Fails unless the folders FIRST and SECOND hold the same files with the same
# bytes, and none of them names a folder of FOLDERS... (a folder counts only
# as a whole path: at the start of a string or after a character that cannot
# be part of a path).
web_same_folders() {
    local first=$1 second=$2
    shift 2
    local listed
    listed=$(diff <(cd "$first" && find . -type f | LC_ALL=C sort) \
                  <(cd "$second" && find . -type f | LC_ALL=C sort)) || {
        echo "FAIL: $first and $second hold different files:" >&2
        echo "$listed" >&2
        return 1
    }
    local file folder pattern status=0
    while IFS= read -r -d '' file; do
        if ! cmp -s "$first/$file" "$second/$file"; then
            echo "FAIL: $file differs between $first and $second:" >&2
            cmp -l "$first/$file" "$second/$file" | head -n 20 >&2 || true
            status=1
        fi
        for folder in "$@"; do
            pattern=$(printf '%s' "$folder" | sed 's/[][\\.*^$+?(){}|]/\\&/g')
            if strings -a "$first/$file" "$second/$file" |
                    LC_ALL=C grep -qE "(^|[^[:alnum:]._/-])$pattern(/|\$)"; then
                echo "FAIL: $file holds the build's folder $folder" >&2
                status=1
            fi
        done
    done < <(cd "$first" && find . -type f -print0)
    return $status
}

if [ "${1:-}" = --functions ]; then
    return 0 2>/dev/null || exit 0
fi
set -euo pipefail

cd "$(dirname "$0")/../.."
first=$(realpath "$1")/web
[ -f "$first/calculations.wasm" ] || { echo "FAIL: $first/calculations.wasm is missing" >&2; exit 1; }
unset SOURCE_DATE_EPOCH

work=$(mktemp -d /tmp/tollimar-web-again.XXXXXX)
trap 'rm -rf "$work"' EXIT
copy=$work/elsewhere/tollimar
web_copy_sources "$copy"

start=$(date +%s)
(cd "$copy" &&
     cmake --preset wasm -DTOLLIMAR_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 &&
     cmake --build --preset wasm >"$work/build.log" 2>&1) || {
    tail -n 40 "$work/configure.log" "$work/build.log" >&2
    echo "FAIL: the second build of the web files did not build" >&2
    exit 1
}
web_same_folders "$first" "$copy/build/wasm/web" "$PWD" "$copy"
for file in "$first"/*; do
    echo "$(basename "$file") built again at another path in $(($(date +%s) - start)) s:" \
         "the same $(stat -c %s "$file") bytes, SHA-256 $(sha256sum "$file" | cut -d' ' -f1)"
done
