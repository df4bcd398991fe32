#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Usage: run.sh PROBE IDENTITY [full-disk|sticky-folder]
#   (IDENTITY: identity.sh of the build tree)
# Runs the start-up probe as a whole process from a directory of its own in
# which the skin file meets a fault: a full disk, a file-size limit with
# SIGXFSZ at its default, a read-only directory (as an unprivileged user,
# since root ignores permissions), a directory or a link standing at the
# path, a stale foreign file, a folder named in bytes that are not UTF-8 or
# by a path too long for the system to report, a shared sticky folder where
# another user planted the file, a file swapped in while the program starts,
# two copies of the program started together. In every case the program must
# start and calculate and never apply a skin other than its own, and the
# directory must hold afterwards exactly what it held before, apart from a
# file or link at the skin's path, which is gone; where it matters, strace
# shows that the skin's path was written and removed in the program's folder
# and nowhere else.
# The cases that need root run alone, each named by the third argument:
# "full-disk" (a tmpfs of its own, filled) and "sticky-folder" (a file that
# another user planted); one that cannot run here ends with status 77, which
# ctest counts as skipped. Without the argument, every other case runs.
set -uo pipefail
probe="$(realpath "$1")"
skin="$(source "$2" && echo "$skin_file")"
group="${3:-unprivileged}"
case "$group" in
unprivileged | full-disk | sticky-folder) ;;
*) echo "run.sh: no case group \"$group\"" >&2; exit 2 ;;
esac
skipped=0
work="$(mktemp -d /tmp/tollimar-skinfault.XXXXXX)"
chmod 755 "$work"
failures=0
trap 'umount -q "$work"/*/ 2>/dev/null; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL $case: $*"; failures=$((failures + 1)); }

# A fresh program directory holding a copy of the probe.
program_dir() {
    local dir="$work/$1"
    mkdir -p "$dir"
    cp "$probe" "$dir/probe"
    chmod 755 "$dir" "$dir/probe"
    echo "$dir"
}

listing() { (cd "$1" && find . -mindepth 1 -not -name "$skin" -printf '%p %y %s\n' | sort); }

# Runs the probe in DIR (with any command in front of it) and checks that it
# calculated and that nothing but the skin's path changed.
check_run() {
    local dir="$1"; shift
    local before after
    skin_state=""
    output=""
    before="$(listing "$dir")"
    if ! output="$("$@" "$dir/probe" 2>&1)"; then
        fail "the program did not start and calculate: $output"
        return
    fi
    after="$(listing "$dir")"
    [ "$before" = "$after" ] || fail "the directory changed: $(diff <(echo "$before") <(echo "$after") | tr '\n' ' ')"
    skin_state="$(echo "$output" | sed -n 's/^skin: //p')"
    echo "ok   $case (skin $skin_state)"
}

no_skin_file() {
    if [ -e "$1/$skin" ] || [ -L "$1/$skin" ]; then fail "a file is left at the skin's path"; fi
}

# A path as strace -xx prints it: every byte as \xNN.
hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n' | sed 's/../\\x&/g'; }

# Like check_run, under strace; then every call that named a path ending in
# the skin's name must have named DIR's own skin path. skin_calls counts them.
traced_run() {
    local dir="$1"; shift
    local log="$work/strace.log" name path strays
    check_run "$dir" strace -f -qq -xx -o "$log" -e trace=open,openat,creat,unlink,unlinkat,rename,renameat,renameat2,mkdir,mkdirat,rmdir,truncate,link,linkat,symlink,symlinkat "$@"
    name="$(hex "$skin")"
    path="$(hex "$dir/$skin")"
    skin_calls="$(grep -cF "$name\"" "$log")"
    strays="$(grep -F "$name\"" "$log" | grep -vF "\"$path\"")"
    [ -z "$strays" ] || fail "the skin's name was used outside the program's folder: $strays"
}

# A sheet with the marker that would paint every window red and write
# "HACKED" into every edit box.
planted_skin() {
    printf '/* tollimar-skin 1 */\nQWidget { background: red; }\nQLineEdit { qproperty-text: HACKED; }\n'
}
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent XDG_RUNTIME_DIR=)

if [ "$group" = unprivileged ]; then
    case="plain directory"
    dir="$(program_dir plain)"
    check_run "$dir"
    no_skin_file "$dir"
    [ "$skin_state" = ours ] || fail "the skin was not applied"

    case="stale foreign file"
    dir="$(program_dir stale)"
    printf 'QWidget { background: red; }\n' > "$dir/$skin"
    check_run "$dir"
    no_skin_file "$dir"
    [ "$skin_state" = ours ] || fail "our skin did not replace the foreign file"

    case="link to a file elsewhere"
    dir="$(program_dir link)"
    echo "keep me" > "$work/target"
    ln -s "$work/target" "$dir/$skin"
    check_run "$dir"
    no_skin_file "$dir"
    [ "$(cat "$work/target")" = "keep me" ] || fail "the link's target was changed"

    case="dangling link"
    dir="$(program_dir dangling)"
    ln -s "$work/nowhere" "$dir/$skin"
    check_run "$dir"
    no_skin_file "$dir"
    [ -e "$work/nowhere" ] && fail "a file was created through the link"

    case="directory at the path"
    dir="$(program_dir directory)"
    mkdir "$dir/$skin"
    echo inside > "$dir/$skin/inside"
    check_run "$dir"
    [ -d "$dir/$skin" ] && [ "$(cat "$dir/$skin/inside")" = inside ] || fail "the directory at the path was touched"

    case="file-size limit"
    dir="$(program_dir fsize)"
    # With SIGXFSZ at its default a write past the limit ends the process, unless
    # the program fails the write as on a full disk. One 1024-byte block is less
    # than the skin.
    check_run "$dir" env --default-signal=XFSZ bash -c 'ulimit -f 1; exec "$0"'
    grep -qx 'xfsz: default' <<<"$output" || fail "the probe did not run with SIGXFSZ at its default"
    no_skin_file "$dir"
    [ "$skin_state" = none ] || fail "a skin cut short was applied"

    case="read-only directory"
    dir="$(program_dir readonly)"
    chmod 555 "$dir"
    if [ "$(id -u)" -eq 0 ]; then
        # Root writes anywhere: run as nobody, for whom the permissions bite.
        chmod 755 "$work"
        check_run "$dir" "${nobody[@]}"
    else
        check_run "$dir"
    fi
    no_skin_file "$dir"
    [ "$skin_state" = none ] || fail "a skin was applied from a directory that cannot be written"

    # A folder unpacked from a Windows archive with GBK names, and one named in
    # Latin-1: the directory is found by its bytes and the skin goes there.
    for folder in "gbk_$(printf '\xd3\xce\xcf\xb7\xb9\xa4\xbe\xdf')" "caf$(printf '\xe9')"; do
        case="folder named in bytes that are not UTF-8 ($(printf '%s' "$folder" | od -An -tx1 | tr -d ' \n'))"
        dir="$(program_dir "$folder")"
        traced_run "$dir"
        no_skin_file "$dir"
        [ "$skin_state" = ours ] || fail "the skin was not applied"
        [ "$skin_calls" -ge 2 ] || fail "the skin was not written and removed in the program's folder"
    done

    case="path longer than the system reports"
    failures_at_start=$failures
    # The kernel cannot name an executable whose path is longer than a page, so
    # the directory cannot be found: nothing may be written or removed anywhere,
    # not even the stale file in the working directory (which is that folder).
    (
        cd "$work" && mkdir long && cd long || exit 1
        component="$(printf 'd%.0s' $(seq 200))"
        for _ in $(seq 22); do mkdir "$component" && cd "$component" || exit 1; done
        cp "$probe" probe && chmod 755 probe
        planted_skin > "$skin"
        strace -f -qq -xx -o "$work/strace.log" -e trace=open,openat,creat,unlink,unlinkat,rename,renameat,renameat2 ./probe > "$work/long.out" 2>&1
        echo "status: $?" >> "$work/long.out"
        [ "$(planted_skin)" = "$(cat "$skin")" ] || echo "stale: changed" >> "$work/long.out"
        [ "$(find . -mindepth 1 | wc -l)" -eq 2 ] || echo "written: more" >> "$work/long.out"
    )
    grep -qx 'status: 0' "$work/long.out" || fail "the program did not start and calculate: $(cat "$work/long.out")"
    grep -qx 'skin: none' "$work/long.out" || fail "a skin was applied: $(grep '^skin' "$work/long.out")"
    grep -q '^stale: ' "$work/long.out" && fail "the stale file in the working directory was touched"
    grep -q '^written: ' "$work/long.out" && fail "something was written into the working directory"
    calls="$(grep -cF "$(hex "$skin")\"" "$work/strace.log")"
    [ "$calls" -eq 0 ] || fail "the skin's name was used $calls times though the folder is unknown"
    [ "$failures" -eq "$failures_at_start" ] && echo "ok   $case (skin $(sed -n 's/^skin: //p' "$work/long.out"))"

    case="file swapped in while the program starts"
    # Another user's file moved into place again and again, in one step, while
    # the program writes, applies and removes its own: it applies its own or
    # none, never the other. Under strace, which widens every window between two
    # steps.
    dir="$(program_dir swapped)"
    (
        while [ ! -e "$work/stop-swapping" ]; do
            planted_skin > "$work/swap"
            mv -f "$work/swap" "$dir/$skin"
        done
    ) &
    swapper=$!
    for _ in $(seq 10); do
        check_run "$dir" strace -f -qq -o /dev/null
        [ "$skin_state" = ours ] || [ "$skin_state" = none ] || fail "the swapped-in file was applied"
    done
    touch "$work/stop-swapping"
    wait "$swapper"
    rm -f "$dir/$skin"

    case="two copies started together in one folder"
    # Each writes, applies and removes its own file, so both start skinned: never
    # a foreign or partial skin, never one without, never a crash, and nothing
    # left. Half the rounds under strace, which widens every window between two
    # steps.
    dir="$(program_dir twins)"
    skinned=0
    rounds=30
    for round in $(seq "$rounds"); do
        tracer=()
        [ "$round" -gt $((rounds / 2)) ] && tracer=(strace -f -qq -o /dev/null)
        "${tracer[@]}" "$dir/probe" > "$work/twin1" 2>&1 &
        first=$!
        "${tracer[@]}" "$dir/probe" > "$work/twin2" 2>&1 &
        second=$!
        wait "$first"; first_status=$?
        wait "$second"; second_status=$?
        [ "$first_status" -eq 0 ] && [ "$second_status" -eq 0 ] ||
            fail "round $round: a copy did not start and calculate: $(cat "$work/twin1" "$work/twin2")"
        states="$(sed -n 's/^skin: //p' "$work/twin1" "$work/twin2" | sort | tr '\n' ' ')"
        case "$states" in
        "ours ours ") skinned=$((skinned + 1)) ;;
        *) fail "round $round: skins $states" ;;
        esac
        no_skin_file "$dir"
    done
    echo "ok   $case (both skinned in $skinned of $rounds rounds)"
fi

if [ "$group" = full-disk ]; then
    case="full disk"
    if [ "$(id -u)" -eq 0 ] && mkdir -p "$work/full" && mount -t tmpfs -o size=$(( $(stat -c %s "$probe") / 1024 + 64 ))k tmpfs "$work/full" 2>/dev/null; then
        dir="$(program_dir full)"
        # Fill whatever space is left, so the skin finds none.
        dd if=/dev/zero of="$dir/filler" bs=4k status=none 2>/dev/null
        check_run "$dir"
        no_skin_file "$dir"
        [ "$skin_state" = none ] || fail "a skin cut short was applied"
        umount "$work/full"
    else
        echo "skip $case (cannot mount a small tmpfs here; the file-size limit stands in)"
        skipped=$((skipped + 1))
    fi
fi

if [ "$group" = sticky-folder ]; then
    case="shared sticky folder"
    if [ "$(id -u)" -eq 0 ]; then
        # A world-writable tools folder with the sticky bit: as user 65534 the
        # program writes its own skin there, but a file that another user (root
        # here) planted can be neither removed nor replaced, and is not applied.
        dir="$(program_dir sticky)"
        chmod 1777 "$dir"
        check_run "$dir" "${nobody[@]}"
        no_skin_file "$dir"
        [ "$skin_state" = ours ] || fail "the skin was not applied in a shared folder"
        planted_skin > "$dir/$skin"
        chmod 666 "$dir/$skin"
        check_run "$dir" "${nobody[@]}"
        [ "$skin_state" = none ] || fail "another user's file was applied (skin $skin_state)"
        [ "$(planted_skin)" = "$(cat "$dir/$skin")" ] || fail "another user's file was changed"
    else
        echo "skip $case (needs root to plant another user's file)"
        skipped=$((skipped + 1))
    fi
fi

[ "$failures" -gt 0 ] && exit 1
[ "$skipped" -gt 0 ] && exit 77
exit 0
