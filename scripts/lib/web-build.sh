#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

# Builds the web site into build/web/: the window tables and the icons from a
# native build tree (its web-data target), the calculations module from the
# wasm preset, and the page from web/ (web/build.mjs). The packages must be
# there already (scripts/web and scripts/lib/web-stage.sh install them).
# Usage: scripts/lib/web-build.sh [NATIVE_PRESET]   (app by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/build-slots.sh
preset=${1:-app}

# A tree that is there is built as it stands; a new one is configured first.
for tree in "$preset" wasm; do
    [ -f "build/$tree/CMakeCache.txt" ] || cmake --preset "$tree" >/dev/null
done
build_in_slot "build/$preset" --target web-data
build_in_slot build/wasm --target calculations
node web/build.mjs --data "build/$preset/web-data" --wasm build/wasm/web/calculations.wasm --out build/web
