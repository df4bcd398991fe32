#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

# Builds the whole web site a second time (scripts/lib/web-build.sh), from a
# copy of the sources at another path, and fails unless build/web/ there
# holds the same files with the same bytes as here, none naming a folder of
# either build.
# Usage: scripts/lib/site-reproducible.sh [NATIVE_PRESET]   (app by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/build-elsewhere.sh
preset=${1:-app}
[ -f build/web/index.html ] || { echo "FAIL: build/web is not built" >&2; exit 1; }
unset SOURCE_DATE_EPOCH

work=$(mktemp -d /tmp/tollimar-site-again.XXXXXX)
trap 'rm -rf "$work"' EXIT
copy=$work/somewhere/else/tollimar
copy_sources "$copy"

start=$(date +%s)
(cd "$copy" && bash scripts/lib/web-build.sh "$preset" >"$work/build.log" 2>&1) || {
    tail -n 40 "$work/build.log" >&2
    echo "FAIL: the second build of the site did not build" >&2
    exit 1
}
same_folders build/web "$copy/build/web" "$PWD" "$copy"
echo "web: the site built again at another path in $(($(date +%s) - start)) s: the same" \
     "$(find build/web -type f | wc -l) files, SHA-256 of the worker (which lists every other" \
     "file's) $(sha256sum build/web/sw.js | cut -d' ' -f1)"
