# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Builds that run side by side share the machine's cores. On a machine with
# few of them, two builds at once only slow each other down (each pushes the
# other's compilers out of the caches), so scripts/test hands its lanes build
# slots: TOLLIMAR_BUILD_SLOTS names a folder of lock files (slot-1, ...),
# one for each build that may run at a time. A build takes a free slot and
# holds it to its end; the lane with the lowest TOLLIMAR_BUILD_PRIORITY
# that waits gets the next one. Without TOLLIMAR_BUILD_SLOTS (a build run by
# hand) a build simply runs.
# Sourced; usage: in_build_slot PROGRAM [ARGUMENTS...] (its status comes back)
#                build_in_slot CMAKE_BUILD_ARGUMENTS...

in_build_slot() {
    local slots=${TOLLIMAR_BUILD_SLOTS:-}
    # (A build inside one that holds a slot runs in that slot.)
    if [ -z "$slots" ] || [ ! -d "$slots" ] || [ -n "${TOLLIMAR_BUILD_SLOT_HELD:-}" ]; then
        "$@"
        return
    fi
    # A waiter holds the lock of its own waiting file, so that one that
    # ended without taking it away is seen to be gone (from any namespace).
    local priority=${TOLLIMAR_BUILD_PRIORITY:-9} waiting wait_fd slot fd status
    waiting=$(mktemp "$slots/new-XXXXXX")
    exec {wait_fd}>>"$waiting"
    flock "$wait_fd"
    mv "$waiting" "${waiting/\/new-//waiting-$priority-}"
    waiting=${waiting/\/new-//waiting-$priority-}
    while :; do
        if ! another_waits_first "$slots" "$priority"; then
            for slot in "$slots"/slot-*; do
                exec {fd}>>"$slot"
                if flock -n "$fd"; then
                    rm -f "$waiting"
                    exec {wait_fd}>&-
                    TOLLIMAR_BUILD_SLOT_HELD=1 "$@" && status=0 || status=$?
                    exec {fd}>&-
                    return $status
                fi
                exec {fd}>&-
            done
        fi
        sleep 1
    done
}

# Whether a build of a lower PRIORITY number is waiting.
another_waits_first() {
    local slots=$1 priority=$2 file other
    for file in "$slots"/waiting-*; do
        [ -e "$file" ] || continue
        other=${file##*/waiting-}
        other=${other%%-*}
        [ "$other" -lt "$priority" ] || continue
        if flock -n "$file" true 2>/dev/null; then
            rm -f "$file"
        elif [ -e "$file" ]; then
            return 0
        fi
    done
    return 1
}

# cmake --build with ARGUMENTS (--preset NAME or a build folder first), in
# a build slot unless this run has built that whole tree already: bringing a
# built tree up to date waits for nobody. (A dry run cannot tell: with
# CMake's globs it plans a configure and nothing after it.)
build_in_slot() {
    local slots=${TOLLIMAR_BUILD_SLOTS:-} tree marker
    if [ "$1" = --preset ]; then
        tree=build/${2:-}  # where every preset of the project builds
    else
        tree=$1
    fi
    marker=$slots/built-$(realpath -m "$tree" | sha256sum | cut -c1-16)
    if [ -n "$slots" ] && [ -f "$marker" ]; then
        cmake --build "$@"
        return
    fi
    in_build_slot cmake --build "$@" || return
    if [ -n "$slots" ] && [[ " $* " != *" --target "* ]]; then
        : >"$marker"
    fi
}
