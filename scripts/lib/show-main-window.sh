#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Run inside an X server (xvfb-run): starts PROGRAM in DIR, waits up to 10 s
# for a top-level window titled TITLE, prints what X knows of it (geometry,
# class, icon size) and ends the program again.
# Usage: show-main-window.sh PROGRAM TITLE DIR
set -euo pipefail
program=$1
title=$2
dir=$3

# On the X server, whatever platform the caller had asked Qt for.
(cd "$dir" && QT_QPA_PLATFORM=xcb exec "$program") &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

window=
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before showing a window" >&2; exit 1; }
    window=$(xwininfo -root -tree | grep -F "\"$title\"" | awk '{print $1}' | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "no window titled \"$title\"" >&2; exit 1; }

xwininfo -id "$window" | grep -E 'Width|Height'
xprop -id "$window" WM_CLASS
# The 48 x 48 icon reaches the window through the window manager hints.
xprop -id "$window" _NET_WM_ICON | grep -oF 'Icon (48 x 48)' | head -n 1 ||
    { echo "the window carries no 48 x 48 icon" >&2; exit 1; }
sleep 1
kill -0 "$pid" 2>/dev/null || { echo "the program ended while its window was shown" >&2; exit 1; }
