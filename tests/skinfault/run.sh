#!/usr/bin/env bash
# Usage: run.sh PROBE
# Runs the start-up probe as a whole process from a directory of its own in
# which the skin file meets a fault: a full disk, a file-size limit, a
# read-only directory (as an unprivileged user, since root ignores
# permissions), a directory or a link standing at the path, a stale foreign
# file. In every case the program must start and calculate, and the directory
# must hold afterwards exactly what it held before, apart from a file or link
# at the skin's path, which is gone.
set -uo pipefail
probe="$(realpath "$1")"
skin='皮肤.skn'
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
    local before after output
    skin_state=""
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

case="plain directory"
dir="$(program_dir plain)"
check_run "$dir"
no_skin_file "$dir"
[ -z "$skin_state" ] || [ "$skin_state" = applied ] || fail "the skin was not applied"

case="stale foreign file"
dir="$(program_dir stale)"
printf 'QWidget { background: red; }\n' > "$dir/$skin"
check_run "$dir"
no_skin_file "$dir"
[ -z "$skin_state" ] || [ "$skin_state" = applied ] || fail "our skin did not replace the foreign file"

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
# With SIGXFSZ ignored a write past the limit fails with EFBIG, as on a disk
# that fills up halfway through the file, instead of killing the process.
# One 1024-byte block is less than the skin.
check_run "$dir" bash -c 'trap "" XFSZ; ulimit -f 1; exec "$0"'
no_skin_file "$dir"
# A skin cut short still starts with its marker: it must not be applied.
[ -z "$skin_state" ] || [ "$skin_state" = none ] || fail "a skin cut short was applied"

case="full disk"
if [ "$(id -u)" -eq 0 ] && mkdir -p "$work/full" && mount -t tmpfs -o size=$(( $(stat -c %s "$probe") / 1024 + 64 ))k tmpfs "$work/full" 2>/dev/null; then
    dir="$(program_dir full)"
    # Fill whatever space is left, so the skin finds none.
    dd if=/dev/zero of="$dir/filler" bs=4k status=none 2>/dev/null
    check_run "$dir"
    no_skin_file "$dir"
    [ -z "$skin_state" ] || [ "$skin_state" = none ] || fail "a skin cut short was applied"
    umount "$work/full"
else
    echo "skip $case (cannot mount a small tmpfs here; the file-size limit stands in)"
fi

case="read-only directory"
dir="$(program_dir readonly)"
chmod 555 "$dir"
if [ "$(id -u)" -eq 0 ]; then
    # Root writes anywhere: run as nobody, for whom the permissions bite.
    chmod 755 "$work"
    check_run "$dir" setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent XDG_RUNTIME_DIR=
else
    check_run "$dir"
fi
no_skin_file "$dir"
[ -z "$skin_state" ] || [ "$skin_state" = none ] || fail "a skin was applied from a directory that cannot be written"

exit $((failures > 0))
