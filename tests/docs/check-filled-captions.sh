#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Usage: check-filled-captions.sh FILL_CAPTIONS FIXTURE PLACES OUT
# Fills a template with a marker of each kind (a window, a label, a button, a
# page of a tab control) and holds what comes out to the same captions read
# from the tables another way, through places.sh: a window's title, a
# control's caption without its colon, a page's title among those its tab
# control joins by '|'.
set -euo pipefail
fill=$1 fixture=$2 out=$4
source "$3"
"$fill" "$fixture" "$out"
pages=${FurnitureWindow_caption[选择夹1]}
IFS='|' read -r -a titles <<<"$pages"
label=${MainWindow_caption[标签12]}
expected="$AuthorWindow_title|${label%:}|${MainWindow_caption[按钮5]}|${titles[1]}"
filled=$(tail -n 1 "$out")
if [ "$filled" != "$expected" ]; then
    echo "FAIL: $fixture filled as \"$filled\", the tables say \"$expected\""
    exit 1
fi
echo "ok: $filled"
