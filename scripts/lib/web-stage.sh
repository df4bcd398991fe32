#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

# The web page: the site built into build/web/, the JavaScript checks
# (scripts/lib/lint.sh js: ESLint, Prettier, tsc), the unit tests of its
# scripts run under node (web/test/unit/), and its browser suite
# (web/test/browser-test.mjs, with the npm packages of web/package-lock.json)
# in Chromium, WebKitGTK and Firefox ESR at once. (scripts/test then builds the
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
[ "$npm_installed" = --npm-installed ] || ensure_packages $(npm_package)

start=$(date +%s)
bash scripts/lib/web-build.sh "$preset"
echo "web: site built in $(($(date +%s) - start)) s: $(find build/web -type f | wc -l) files," \
     "$(cat build/web/* | wc -c) bytes"
[ "$npm_installed" = --npm-installed ] || (cd web && npm ci --no-audit --no-fund --loglevel=error)
bash scripts/lib/lint.sh js
node --test web/test/unit/
echo "web: $(chromium --version 2>/dev/null), $(firefox-esr --version 2>/dev/null)," \
     "WebKitGTK $(dpkg-query -W -f='${Version}' webkit2gtk-driver), node $(node --version)"
node web/test/browser-test.mjs build/web "build/$preset/web-data/tables.json"
