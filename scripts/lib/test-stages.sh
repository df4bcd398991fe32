# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# The stages of scripts/test: their names in the order of the summary, what
# each checks, the Debian packages each needs, and what each runs. A stage
# builds what it needs itself; a build tree that an earlier stage of the same
# run built is only brought up to date (cmake --build does nothing more).
# Sourced by scripts/test, from the top of the checkout.

stage_names=(format licences release tidy package sanitize wasm web debian13 windows fuzz)
declare -A stage_about=(
    [format]="clang-format over every C++ file"
    [licences]="reuse lint over every file"
    [release]="the release build (warnings as errors, the benchmarks too) and every ctest case"
    [tidy]="clang-tidy over every source that a build compiles, each file once"
    [package]="the Debian package built, checked, installed with apt-get, started and removed"
    [sanitize]="every ctest case again under AddressSanitizer and UndefinedBehaviorSanitizer"
    [wasm]="the arithmetic as WebAssembly, its tests under node, the module built again elsewhere"
    [web]="the page built, its JavaScript checks, its unit tests under node, its browser suite in Chromium, WebKitGTK and Firefox ESR, the site built again elsewhere"
    [debian13]="format, licences, the release build and every ctest case, clang-tidy, the package, wasm and web, in a fresh Debian 13 root"
    [windows]="Qt for Windows, the cross build and the zip, its imports, the relinking route with the program built again elsewhere, every suite and the zip under Wine"
    [fuzz]="every libFuzzer target for 60 seconds"
)

# The packages STAGE needs on this machine, as one line.
stage_packages() {
    case $1 in
        format | licences) echo "${LINT_PACKAGES[*]}" ;;
        release | package | sanitize) echo "${BUILD_PACKAGES[*]} ${TEST_PACKAGES[*]}" ;;
        tidy) echo "${BUILD_PACKAGES[*]} ${TEST_PACKAGES[*]} ${LINT_PACKAGES[*]} ${WEB_BUILD_PACKAGES[*]} $(fuzz_packages)" ;;
        wasm) echo "${WEB_BUILD_PACKAGES[*]}" ;;
        web) echo "${BUILD_PACKAGES[*]} ${WEB_BUILD_PACKAGES[*]} ${WEB_TEST_PACKAGES[*]} $(npm_package)" ;;
        debian13) echo "${DEBIAN_ROOT_PACKAGES[*]} nodejs $(npm_package)" ;;
        windows) echo "${BUILD_PACKAGES[*]} ${TEST_PACKAGES[*]} ${WINDOWS_TEST_PACKAGES[*]}" ;;
        fuzz) echo "cmake ninja-build $(fuzz_packages)" ;;
    esac
}

# A style check that finds something fails; one whose tool is a version
# the rules are not set for exits 77 and is reported as skipped.
lint_or_skip() {
    local status
    bash scripts/lib/lint.sh "$@" && status=0 || status=$?
    if [ "$status" -eq 77 ]; then
        echo "SKIPPED: clang-$1 (not a version the rules are set for)"
    fi
    return "$status"
}

stage_format() {
    lint_or_skip format
}

stage_licences() {
    lint_or_skip licences
}

build_tree() {
    cmake --preset "$1" >/dev/null
    build_in_slot --preset "$1"
}

stage_release() {
    build_tree release
    ctest --preset release
}

# Set by scripts/test: 1 when the Debian 13 stage runs in this run and reads
# every source with its clang-tidy, the newest this run has.
tidy_in_debian13=0

# Every translation unit that the release, wasm and fuzz trees compile, each
# file once (scripts/lib/lint.sh). The release tree must be built, since the
# tests include what moc makes; the other two need only be configured.
stage_tidy() {
    if [ "$tidy_in_debian13" -eq 1 ]; then
        echo "clang-tidy reads every source in the Debian 13 stage, with its clang-tidy 19 (see its log)"
        return 0
    fi
    build_tree release >/dev/null
    cmake --preset wasm >/dev/null
    cmake --preset fuzz >/dev/null
    lint_or_skip tidy build/release build/wasm build/fuzz
}

stage_package() {
    build_tree release >/dev/null
    bash scripts/lib/package-check.sh build/release
}

stage_sanitize() {
    build_tree sanitize
    ctest --preset sanitize
}

# The module's second build elsewhere is part of the site's when the web
# stage runs too (the site holds the module).
web_runs=0

stage_wasm() {
    bash scripts/lib/wasm-stage.sh
    if [ "$web_runs" -eq 1 ]; then
        echo "wasm: the module is built again elsewhere with the whole site, in the web stage"
    else
        bash scripts/lib/web-reproducible.sh build/wasm
    fi
}

stage_web() {
    bash scripts/lib/web-stage.sh release
    bash scripts/lib/site-reproducible.sh release
}

stage_debian13() {
    bash scripts/lib/debian13-stage.sh
}

# What the Windows stage needs first, made beside the other stages from the
# start: the Qt (fetched and built once, then cached) and the changed Qt
# object of the relinking check, compiled in the same Qt build folder.
windows_qt() {
    bash scripts/lib/windows-qt.sh --keep-build | tail -n1
    bash scripts/lib/windows-relink-check.sh --prepare
}

stage_windows() {
    local zip
    zip=$(bash scripts/windows-zip | tail -n1)
    bash scripts/lib/windows-imports.sh build/windows/ui/tollimar.exe
    bash scripts/lib/windows-wine.sh build/windows "$zip"
    bash scripts/lib/windows-relink-check.sh "$zip"
}

stage_fuzz() {
    scripts/fuzz 60
}
