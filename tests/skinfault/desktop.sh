#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Usage: desktop.sh PROGRAM IDENTITY PLACES   (identity.sh and places.sh of the
# build tree)
# Runs the program itself, copied into a folder of its own, under a fresh X
# server without a window manager, as a minimal desktop or a kiosk has it:
# - with no session bus, as the user running the test and as an unprivileged
#   user without a home (user 65534 when that is root): the window shows, the
#   exit button ends the program, and nothing that it started is left running
#   (the D-Bus library would otherwise launch a bus that outlives it);
# - with a session bus: the program still joins it (accessibility needs it);
# - with its main window's native window destroyed from outside (as
#   `xdotool windowclose` does): the program ends.
# Every case checks that the window showed, with the app id as its X class
# (which the launcher entry names as StartupWMClass), and that no skin file
# is left, and prints how long the window took to show.
# The X server picks a free display number itself (-displayfd): on a shared
# machine another test may take any number between a check and its use. It
# does not reset when its last client leaves (-noreset), which would refuse
# the next case's program while it starts over.
set -uo pipefail

program="$(realpath "$1")"
# app_id, skin_file and title, as the build configured them.
source "$2"
skin="$skin_file"
# Where the main window's table puts the control that runs ExitProgram, and
# its caption.
source "$3"
exit_control="${MainWindow_runs[ExitProgram]:-}"
if [ -z "$exit_control" ]; then
    echo "FAIL: no control of MainWindow runs ExitProgram ($3)"
    exit 1
fi
read -r exit_x exit_y <<<"${MainWindow_centre[$exit_control]}"
exit_caption=${MainWindow_caption[$exit_control]:-$exit_control}
work="$(mktemp -d /tmp/tollimar-desktop.XXXXXX)"
chmod 755 "$work"
bus_pid=
xvfb_pid=
trap '[ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid"; rm -rf "$work"' EXIT
failures=0

exec 8>"$work/display"
Xvfb -displayfd 8 -noreset -ac -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 8>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
    echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

fail() { echo "FAIL $case: $*"; failures=$((failures + 1)); }

# The processes whose environment carries this run's mark: the program and
# whatever it started, however far they wandered from it.
marked() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        if { tr '\0' '\n' < "$environ"; } 2>/dev/null | grep -qxF "TOLLIMAR_RUN_MARK=$1"; then
            pid="${environ#/proc/}"
            pid="${pid%/environ}"
            echo "$pid $({ tr '\0' ' ' < "/proc/$pid/cmdline"; } 2>/dev/null)"
        fi
    done
}

main_window() { xwininfo -root -tree | grep -F "\"$title\"" | awk '{print $1}' | head -n 1; }

# Starts the program (with any command in front of it, and the environment
# that the caller set up), waits for its window, ends it the way named
# (exit: a click in the middle of the control that runs ExitProgram;
# destroy: its native window destroyed) and checks
# that it ended by itself, leaving nothing behind.
run_case() {
    local how="$1"; shift
    local dir="$work/run$RANDOM$RANDOM" mark="$RANDOM$RANDOM$$" pid start window= shown left rc
    local failures_before=$failures
    mkdir "$dir"
    cp "$program" "$dir/tollimar"
    chmod 755 "$dir" "$dir/tollimar"
    start=$(date +%s%N)
    (cd "$dir" && exec env TOLLIMAR_RUN_MARK="$mark" QT_QPA_PLATFORM=xcb "$@" ./tollimar) &
    pid=$!
    for _ in $(seq 500); do
        window="$(main_window)"
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    shown=$((($(date +%s%N) - start) / 1000000))
    if [ -z "$window" ]; then
        fail "no window titled \"$title\" showed"
        kill "$pid" 2>/dev/null
        wait "$pid"
        return
    fi
    local class
    class="$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')"
    [ "$class" = "$app_id" ] || fail "the window's class is \"$class\", not the launcher entry's $app_id"
    # Let the start-up finish whatever it does after the first frame.
    sleep 0.5
    if [ "$how" = exit ]; then
        xdotool mousemove --window "$window" "$exit_x" "$exit_y" click 1
    else
        xdotool windowclose "$window"
    fi
    for _ in $(seq 250); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "the program still runs 5 s after its window was $([ "$how" = exit ] && echo "closed with $exit_caption" || echo destroyed)"
        kill "$pid" 2>/dev/null
    fi
    wait "$pid"
    rc=$?
    [ "$rc" -eq 0 ] || fail "the program ended with status $rc"
    left="$(marked "$mark")"
    if [ -n "$left" ]; then
        fail "left running: $(echo "$left" | tr '\n' ';')"
        echo "$left" | awk '{print $1}' | xargs -r kill 2>/dev/null
    fi
    if [ -e "$dir/$skin" ] || [ -L "$dir/$skin" ]; then fail "a file is left at the skin's path"; fi
    [ "$failures" -eq "$failures_before" ] && echo "ok   $case (window shown after $shown ms)"
}

no_bus=(env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u AT_SPI_BUS_ADDRESS)
# Root becomes user 65534; any other user is unprivileged already.
if [ "$(id -u)" -eq 0 ]; then
    unprivileged=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent)
else
    unprivileged=(env HOME=/nonexistent)
fi

case="no session bus"
run_case exit "${no_bus[@]}"

case="no session bus, an unprivileged user without a home"
run_case exit "${no_bus[@]}" "${unprivileged[@]}"

case="native window destroyed from outside"
run_case destroy "${no_bus[@]}"

case="with a session bus"
# A bus of this run's own; the program must still join it.
bus_address_file="$work/bus-address"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$bus_address_file" 2>/dev/null &
bus_pid=$!
for _ in $(seq 100); do [ -s "$bus_address_file" ] && break; sleep 0.02; done
bus_address="$(head -n 1 "$bus_address_file")"
if [ -z "$bus_address" ]; then
    fail "the test's own session bus did not start"
else
    names_before="$(DBUS_SESSION_BUS_ADDRESS="$bus_address" dbus-send --session --print-reply \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -c 'string ":')"
    (
        # While the window shows, one more client than before is on the bus.
        for _ in $(seq 250); do
            [ -n "$(main_window)" ] && break
            sleep 0.02
        done
        sleep 0.3
        DBUS_SESSION_BUS_ADDRESS="$bus_address" dbus-send --session --print-reply \
            --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames |
            grep -c 'string ":' > "$work/names-while-running"
    ) &
    watcher=$!
    run_case exit env DBUS_SESSION_BUS_ADDRESS="$bus_address"
    wait "$watcher"
    # dbus-send itself is one client; the program is the other new one.
    [ "$(cat "$work/names-while-running")" -ge $((names_before + 1)) ] ||
        fail "the program did not join the session bus that was there"
    kill "$bus_pid" 2>/dev/null
    wait "$bus_pid" 2>/dev/null
    bus_pid=
fi

exit $((failures > 0))
