#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Build slots: builds in one slot never overlap, the lane with the lower
# priority number that waits goes first, a build's failure comes back as
# its status and frees its slot, a build inside a build takes no second
# slot, a waiter that died holds nobody up, a tree that the run has built
# whole waits for no slot, and without slots a build simply runs.
source "$(dirname "$0")/check.sh"
source "$source_dir/scripts/lib/build-slots.sh"
command -v flock >/dev/null || { echo "SKIPPED: no flock here"; exit 77; }
export TOLLIMAR_BUILD_SLOTS=$scratch/slots
mkdir "$TOLLIMAR_BUILD_SLOTS"
: >"$TOLLIMAR_BUILD_SLOTS/slot-1"
record=$scratch/record

# A build that notes when it begins and ends.
build() {
    echo "begin $1" >>"$record"
    sleep "$2"
    echo "end $1" >>"$record"
}

# One slot: the first holds it while the others wait; of those, priority 1
# goes before 5 although it asked later.
TOLLIMAR_BUILD_PRIORITY=3 in_build_slot build first 2 &
sleep 0.5
TOLLIMAR_BUILD_PRIORITY=5 in_build_slot build low 0.2 &
sleep 0.5
TOLLIMAR_BUILD_PRIORITY=1 in_build_slot build high 0.2 &
wait
expect_equal "one build at a time, the higher priority first" \
    "begin first
end first
begin high
end high
begin low
end low" "$(cat "$record")"

# A failing build's status comes back, and its slot is free again.
in_build_slot bash -c 'exit 3' && status=0 || status=$?
expect_equal "a failing build's status" 3 "$status"
expect_true "the slot is free again" flock -n "$TOLLIMAR_BUILD_SLOTS/slot-1" true

# A build inside a build runs in the slot its caller holds.
nested() {
    in_build_slot build inner 0
}
: >"$record"
timeout 20 bash -c "source '$source_dir/scripts/lib/build-slots.sh'; $(declare -f build nested); record='$record'; in_build_slot nested" &&
    status=0 || status=$?
expect_equal "a build inside a build" "0 begin inner" "$status $(head -n1 "$record")"

# A waiter of priority 1 that died without taking its file away.
: >"$TOLLIMAR_BUILD_SLOTS/waiting-1-gone"
: >"$record"
TOLLIMAR_BUILD_PRIORITY=4 timeout 20 bash -c "source '$source_dir/scripts/lib/build-slots.sh'; $(declare -f build); record='$record'; in_build_slot build after-a-dead-waiter 0" &&
    status=0 || status=$?
expect_equal "a dead waiter holds nobody up" "0 begin after-a-dead-waiter" "$status $(head -n1 "$record")"

# A tree that this run has built whole is brought up to date without
# waiting for the slot; one it has not, or only some targets of, waits.
if command -v cmake >/dev/null && command -v ninja >/dev/null; then
    mkdir -p "$scratch/project"
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(p NONE)\nadd_custom_command(OUTPUT made COMMAND ${CMAKE_COMMAND} -E touch made)\nadd_custom_target(made_once ALL DEPENDS made)\n' \
        >"$scratch/project/CMakeLists.txt"
    cmake -G Ninja -S "$scratch/project" -B "$scratch/tree" >/dev/null
    # Builds with the slot held by another for 30 s: 124 when it waited.
    while_held() {
        (exec 9>>"$TOLLIMAR_BUILD_SLOTS/slot-1"; flock 9; sleep 30 9>&-) >/dev/null 2>&1 &
        local holder=$! status
        sleep 0.5
        timeout 4 bash -c "source '$source_dir/scripts/lib/build-slots.sh'; build_in_slot $*" >/dev/null &&
            status=0 || status=$?
        kill "$holder"
        wait "$holder" 2>/dev/null || true
        echo "$status"
    }
    expect_equal "a tree not built in this run waits" 124 "$(while_held "'$scratch/tree'")"
    build_in_slot "$scratch/tree" --target made_once >/dev/null
    expect_equal "a tree built only in part waits" 124 "$(while_held "'$scratch/tree'")"
    build_in_slot "$scratch/tree" >/dev/null
    expect_equal "a tree built whole waits for no slot" 0 "$(while_held "'$scratch/tree'")"
fi

# Without slots a build simply runs.
: >"$record"
(unset TOLLIMAR_BUILD_SLOTS; in_build_slot build alone 0)
expect_equal "no slots" "begin alone" "$(head -n1 "$record")"
finish_checks
