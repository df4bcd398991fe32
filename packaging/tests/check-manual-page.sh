#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# A manual page as man shows it to a reader, 80 columns wide: the formatter
# has nothing to warn about, with every warning on; no name of a quote or a
# dash shows as text, as a mistyped escape leaves it ("(rq" for "\(rq"); and
# each text given stands in the page between curly quotes, space for space,
# as the program shows it.
# Usage: check-manual-page.sh PAGE [QUOTED_TEXT...]
# Exits 77 (skipped) where man or groff is not installed.
set -euo pipefail
page=$1
shift

for tool in man groff; do
    if ! command -v "$tool" >/dev/null; then
        echo "no $tool here to render $page with"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nothing of the caller's man settings: no options, pager or stored formatting.
env -u MANOPT -u MANPAGER -u PAGER -u MAN_KEEP_FORMATTING LC_ALL=C.UTF-8 MANWIDTH=80 \
    man --warnings=w -E UTF-8 -l "$page" >"$work/rendered" 2>"$work/warnings"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if [ -s "$work/warnings" ]; then
    fail "the formatter warns about $page:"
    cat "$work/warnings" >&2
fi
remnants=$(grep -nE '[([](lq|rq|oq|cq|dq|aq|em|en|mi|hy)([^a-z]|$)' "$work/rendered" || true)
[ -z "$remnants" ] || fail "the name of a quote or a dash shows as text:"$'\n'"$remnants"
for text in "$@"; do
    grep -qF "“$text”" "$work/rendered" || fail "the page does not show “$text” whole"
done

[ $failures -eq 0 ] || exit 1
echo "$page renders without a warning, every quote and dash as meant"
