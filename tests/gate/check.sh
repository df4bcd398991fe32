# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# What the gate's tests share: a folder of their own that goes at the end,
# and checks that say what differs. Sourced by the tests in this folder,
# which take the source folder as their argument.
set -euo pipefail
source_dir=$(realpath "${1:?usage: $0 SOURCE_DIR}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# CASE: the check's name; EXPECTED and ACTUAL: texts that must be equal.
expect_equal() {
    if [ "$2" != "$3" ]; then
        printf 'FAIL: %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3" >&2
        failures=$((failures + 1))
    fi
}

# CASE, then a command that must succeed.
expect_true() {
    local name=$1
    shift
    if ! "$@"; then
        echo "FAIL: $name" >&2
        failures=$((failures + 1))
    fi
}

finish_checks() {
    [ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
}
