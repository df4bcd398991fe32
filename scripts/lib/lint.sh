#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# The style checks, each failing on its first finding:
#   scripts/lib/lint.sh format         clang-format (.clang-format) over every C++ file of ours
#   scripts/lib/lint.sh licences       reuse lint: every file says its licence and copyright
#   scripts/lib/lint.sh tidy <tree>... clang-tidy (.clang-tidy) over every source of ours in the
#                                      trees' compile databases, in parallel, each file once
#                                      (from the first tree that compiles it); a tree with moc
#                                      must be built, since the tests include what moc makes
#   scripts/lib/lint.sh js             the JavaScript of web/, tests/wasm/ and bench/web/: ESLint's
#                                      recommended rules and our names (web/eslint.config.mjs),
#                                      Prettier's layout (web/prettier.config.mjs) and tsc's
#                                      type check of the // @ts-check files (web/tsconfig*.json),
#                                      with the versions web/package-lock.json pins (npm ci in
#                                      web/ first; scripts/lib/web-stage.sh runs it)
#   scripts/lib/lint.sh quick          format, licences and, once npm ci has run in web/, js,
#                                      for the dev loop (the build's target lint): a check that
#                                      cannot run here says so and the others still run
# The rules hold for the versions that Debian 12 and Debian 13 ship (14 and
# 19): both accept every option and give the same result on the same code.
# With any other version the check exits 77, which scripts/test reports as
# skipped, since a newer one brings checks and layout changes of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/build-slots.sh

ours='(bench|calc|fuzz|tests|tools|ui|web)/'

clang_version() {
    "$1" --version | grep -oE 'version [0-9]+' | head -n1 | grep -oE '[0-9]+' || true
}

require_known_version() {
    local version
    version=$(clang_version "$1")
    case $version in
        14 | 19) ;;
        *)
            echo "$1 is version ${version:-unknown}, the rules are set for 14 and 19" >&2
            exit 77
            ;;
    esac
}

# Our C++ files, NUL-separated: the tracked ones in a clone, every one in a
# copy without .git (the Debian 13 stage's, before anything is built in it).
cpp_files() {
    if git rev-parse --git-dir >/dev/null 2>&1; then
        git ls-files -z -- '*.cpp' '*.h'
    else
        find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0'
    fi | grep -zE "^$ours"
}

case "${1:-}" in
format)
    require_known_version clang-format
    cpp_files | xargs -0 clang-format --dry-run --Werror
    ;;
licences)
    # Quiet when all is well; otherwise the files without either, and why.
    # Debian 13's reuse would rather read REUSE.toml, which Debian 12's
    # cannot; .reuse/dep5 serves both, so its notice of that is left out.
    export PYTHONWARNINGS=ignore::PendingDeprecationWarning
    reuse lint --quiet || { reuse lint >&2 || true; exit 1; }
    ;;
tidy)
    shift
    [ $# -gt 0 ] || { echo "usage: scripts/lib/lint.sh tidy <build tree>..." >&2; exit 2; }
    require_known_version clang-tidy
    # Debian 13 names the runner by its version only.
    runner=$(command -v run-clang-tidy || command -v "run-clang-tidy-$(clang_version clang-tidy)") ||
        { echo "no run-clang-tidy beside clang-tidy" >&2; exit 1; }
    merged=$(mktemp -d)
    trap 'rm -rf "$merged"' EXIT
    python3 scripts/lib/merge-compile-commands.py "$merged/compile_commands.json" "^$PWD/$ours" "$@"
    # run-clang-tidy fails when any file has a finding; only the findings are shown.
    in_build_slot "$runner" -p "$merged" -quiet -j "$(nproc)" "^$PWD/$ours" 2>&1 |
        sed 's/\x1b\[[0-9;]*m//g' |
        { grep -vE '^(clang-tidy(-[0-9]+)? |\[ *[0-9]+/[0-9]+\]|Running clang-tidy for|[0-9]+ warnings? generated|Suppressed [0-9]+ warnings|Use -header-filter|$)' || true; }
    ;;
js)
    bin=web/node_modules/.bin
    [ -x "$bin/eslint" ] || { echo "no $bin/eslint: run npm ci in web/ first" >&2; exit 1; }
    sources=('web/**/*.{js,mjs,css}' 'tests/wasm/*.mjs' 'bench/web/*.mjs')
    "$bin/eslint" --config web/eslint.config.mjs --max-warnings 0 web tests/wasm bench/web
    "$bin/prettier" --config web/prettier.config.mjs --check --log-level warn "${sources[@]}"
    "$bin/tsc" -p web/tsconfig.json
    "$bin/tsc" -p web/tsconfig.worker.json
    # Every script of ours asks for the type check.
    unchecked=$(find web tests/wasm bench/web -name node_modules -prune -o -type f \( -name '*.js' -o -name '*.mjs' \) \
        -print | while read -r file; do grep -q '^// @ts-check$' "$file" || echo "$file"; done)
    [ -z "$unchecked" ] || { echo "no // @ts-check in:" $unchecked >&2; exit 1; }
    ;;
quick)
    status=0
    checks=(format licences)
    if [ -x web/node_modules/.bin/eslint ]; then
        checks+=(js)
    else
        echo "lint: js skipped (no web/node_modules: npm ci in web/ first)"
    fi
    for check in "${checks[@]}"; do
        echo "lint: $check"
        bash "$0" "$check" && result=0 || result=$?
        case $result in
            0) ;;
            77) echo "lint: $check skipped (not a version the rules are set for)" ;;
            *) status=1 ;;
        esac
    done
    exit "$status"
    ;;
*)
    echo "usage: scripts/lib/lint.sh format | licences | tidy <build tree>... | js | quick" >&2
    exit 2
    ;;
esac
