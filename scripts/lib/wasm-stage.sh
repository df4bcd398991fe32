#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

# The arithmetic as WebAssembly (the wasm preset): built with the release's
# own clang for wasm32-wasi, its GoogleTest suite run under node's WASI, the
# module compared with this machine's native arithmetic on every click of
# the comparison table and through web/src/calculations.js. Prints the
# module's size. (scripts/test then builds it a second time elsewhere, to
# the same bytes: once, on the release it runs on.)
# Usage: scripts/lib/wasm-stage.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/packages.sh
source scripts/lib/build-slots.sh
ensure_packages "${WEB_BUILD_PACKAGES[@]}"

start=$(date +%s)
cmake --preset wasm >/dev/null
build_in_slot --preset wasm
llvm=$(sed -n 's/^TOLLIMAR_WASM_LLVM_VERSION:[A-Z]*=//p' build/wasm/CMakeCache.txt)
echo "wasm: clang $llvm for wasm32-wasi, node $(node --version): built in $(($(date +%s) - start)) s"
ctest --preset wasm
module=build/wasm/web/calculations.wasm
echo "wasm: $module is $(stat -c %s "$module") bytes, $(gzip -9n <"$module" | wc -c) gzipped"
