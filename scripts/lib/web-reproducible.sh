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

set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/build-elsewhere.sh
source scripts/lib/build-slots.sh
first=$(realpath "$1")/web
[ -f "$first/calculations.wasm" ] || { echo "FAIL: $first/calculations.wasm is missing" >&2; exit 1; }
unset SOURCE_DATE_EPOCH

work=$(mktemp -d /tmp/tollimar-web-again.XXXXXX)
trap 'rm -rf "$work"' EXIT
copy=$work/elsewhere/tollimar
copy_sources "$copy"

start=$(date +%s)
(cd "$copy" &&
     cmake --preset wasm -DTOLLIMAR_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 &&
     build_in_slot --preset wasm >"$work/build.log" 2>&1) || {
    tail -n 40 "$work/configure.log" "$work/build.log" >&2
    echo "FAIL: the second build of the web files did not build" >&2
    exit 1
}
same_folders "$first" "$copy/build/wasm/web" "$PWD" "$copy"
for file in "$first"/*; do
    echo "$(basename "$file") built again at another path in $(($(date +%s) - start)) s:" \
         "the same $(stat -c %s "$file") bytes, SHA-256 $(sha256sum "$file" | cut -d' ' -f1)"
done
