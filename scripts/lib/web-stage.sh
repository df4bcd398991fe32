#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

# The web page: the site built into build/web/, the unit tests of its
# scripts run under node (web/test/unit/), its browser suite run in
# Debian's chromium through chromium-driver (web/test/browser-test.mjs, with
# the npm packages of web/package-lock.json). (scripts/test then builds the
# whole site a second time from a copy of the sources at another path, to
# the same bytes: once, on the release it runs on.)
# Usage: scripts/lib/web-stage.sh [NATIVE_PRESET [--npm-installed]]
# (app by default; the Debian 13 stage passes release, which it has built
# already, and --npm-installed: it brings web/node_modules in itself)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${WEB_BUILD_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
preset=${1:-app}
npm_installed=${2:-}
[ "$npm_installed" = --npm-installed ] || command -v npm >/dev/null || ensure_packages npm

start=$(date +%s)
bash scripts/lib/web-build.sh "$preset"
echo "web: site built in $(($(date +%s) - start)) s: $(find build/web -type f | wc -l) files," \
     "$(cat build/web/* | wc -c) bytes"
node --test web/test/unit/
[ "$npm_installed" = --npm-installed ] || (cd web && npm ci --omit=dev --no-audit --no-fund --loglevel=error)
echo "web: $(chromium --version 2>/dev/null), node $(node --version)"
node web/test/browser-test.mjs build/web
