#!/usr/bin/env bash
# The style checks, each failing on its first finding:
#   scripts/lib/lint.sh format         clang-format (.clang-format) over every C++ file of ours
#   scripts/lib/lint.sh tidy <tree>    clang-tidy (.clang-tidy) over every source of ours in the
#                                      tree's compile database, in parallel; the tree must be
#                                      built, since the tests include what moc makes
# The rules are set against the versions that Debian 12 ships (14); with any
# other version the check exits 77, which scripts/test reports as skipped.
set -euo pipefail
cd "$(dirname "$0")/../.."

ours='(bench|calc|fuzz|tests|tools|ui|web)/'

require_version_14() {
    local version
    version=$("$1" --version | grep -oE 'version [0-9]+' | head -n1 | grep -oE '[0-9]+' || true)
    if [ "$version" != 14 ]; then
        echo "$1 is version ${version:-unknown}, the rules are set for 14" >&2
        exit 77
    fi
}

case "${1:-}" in
format)
    require_version_14 clang-format
    git ls-files -z -- '*.cpp' '*.h' | grep -zE "^$ours" | xargs -0 clang-format --dry-run --Werror
    ;;
tidy)
    tree=${2:?usage: scripts/lib/lint.sh tidy <build tree>}
    require_version_14 clang-tidy
    # run-clang-tidy fails when any file has a finding; only the findings are shown.
    run-clang-tidy -p "$tree" -quiet -j "$(nproc)" "^$PWD/$ours" 2>&1 |
        sed 's/\x1b\[[0-9;]*m//g' |
        { grep -vE '^(clang-tidy(-[0-9]+)? |[0-9]+ warnings? generated|Suppressed [0-9]+ warnings|Use -header-filter|$)' || true; }
    ;;
*)
    echo "usage: scripts/lib/lint.sh format | tidy <build tree>" >&2
    exit 2
    ;;
esac
