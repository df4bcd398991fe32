# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# How scripts/test runs its stages side by side: in lanes, each a process
# group of its own that runs its parts one after the other. A part is one
# piece of a stage's work; every part of a stage writes into the stage's own
# log, so a log reads as the stage ran, whatever ran beside it. When a stage's
# last part ends, its log is printed whole, so the terminal shows one stage
# at a time; the summary at the end lists every stage in the table's order.
# A part that fails stops the run: the other lanes are ended, with whatever
# they started.
#
# Sourced by scripts/test after scripts/lib/test-stages.sh. The run's folder
# holds for each part PART.start (when it began) and PART.done (its exit
# status, when it ended, and the CPU time it took in clock ticks), and for
# each stage STAGE.log.

run_dir=
run_started=
lane_pids=()
declare -A stage_parts=() stage_shown=()

seconds_since_start() {
    echo $(($(date +%s) - run_started))
}
minutes() {
    printf '%d:%02d' $(($1 / 60)) $(($1 % 60))
}

runner_init() {
    run_dir=$1
    rm -rf "$run_dir"
    mkdir -p "$run_dir"
    run_started=$(date +%s)
}

# The CPU time (user and system, in clock ticks) of the children of the
# process PID that have ended and been waited for.
children_ticks() {
    awk '{ sub(/^.*\) /, ""); print $14 + $15 }' "/proc/$1/stat"
}

# Declares that PART belongs to STAGE, before any lane starts.
plan_part() {
    stage_parts[$2]+="$1 "
}

# Runs one part of a stage, inside a lane: FUNCTION with its ARGUMENTS in a
# subshell of its own (so that errexit holds in it), its output appended to
# the stage's log. Fails when the part fails, unless it skipped (exit 77).
run_part() {
    local part=$1 stage=$2
    shift 2
    local lane=$BASHPID before status
    before=$(children_ticks "$lane")
    seconds_since_start >"$run_dir/$part.start"
    ("$@") >>"$run_dir/$stage.log" 2>&1 </dev/null &
    wait $! && status=0 || status=$?
    echo "$status $(seconds_since_start) $(($(children_ticks "$lane") - before))" >"$run_dir/$part.done"
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ]
}

# A lane's work: parts one after the other, each given as PART STAGE
# FUNCTION, until one fails. (errexit ends the lane there: a part must
# never run where a caller's || or && would switch errexit off inside it.)
run_in_turn() {
    while [ $# -ge 3 ]; do
        run_part "$1" "$2" "$3"
        shift 3
    done
}

# Waits in one lane for a part of another to end; fails unless it passed.
await_part() {
    local part=$1 status
    until [ -f "$run_dir/$part.done" ]; do
        sleep 1
    done
    read -r status _ <"$run_dir/$part.done"
    if [ "$status" -ne 0 ]; then
        echo "FAIL: this needs $part, which did not pass" >&2
        return 1
    fi
}

# Makes the run's build slots (scripts/lib/build-slots.sh): one for each
# four cores, at least one; build_slots says how many.
build_slots=
make_build_slots() {
    local i
    build_slots=$(($(nproc) / 4))
    [ $build_slots -ge 1 ] || build_slots=1
    mkdir -p "$run_dir/slots"
    for i in $(seq $build_slots); do
        : >"$run_dir/slots/slot-$i"
    done
    TOLLIMAR_BUILD_SLOTS=$(realpath "$run_dir/slots")
    export TOLLIMAR_BUILD_SLOTS
}

# Starts FUNCTION as a lane: a process group of its own, whose builds wait
# for a slot before those of lanes with a higher PRIORITY number.
start_lane() {
    local priority=$1
    shift
    set -m
    (
        set +m
        trap - EXIT INT TERM
        export TOLLIMAR_BUILD_PRIORITY=$priority
        "$@"
    ) &
    lane_pids+=($!)
    set +m
}

# Whether any process of the lane whose group is PID still runs: the lane's
# own shell ends at the first TERM, while what it started may still be
# tidying up. (This shell reaps the lane's shell as it ends, so only the
# lane's other processes keep the group.)
lane_group_runs() {
    kill -0 -- "-$1" 2>/dev/null
}

# Ends every lane that still runs, with all it started: TERM first, so that
# the scripts' own clean-up runs (the Debian 13 stage's removes its work
# folder), then, once every process of the lanes has ended or after 20 s at
# the most (TOLLIMAR_LANE_GRACE, for the gate's own tests), KILL for
# whatever is left.
stop_lanes() {
    local pid alive=() grace=${TOLLIMAR_LANE_GRACE:-20}
    for pid in "${lane_pids[@]}"; do
        if lane_group_runs "$pid"; then
            alive+=("$pid")
            kill -TERM -- "-$pid" 2>/dev/null || true
        fi
    done
    [ ${#alive[@]} -gt 0 ] || return 0
    for _ in $(seq "$grace"); do
        for pid in "${alive[@]}"; do
            if lane_group_runs "$pid"; then
                sleep 1
                continue 2
            fi
        done
        break
    done
    for pid in "${alive[@]}"; do
        kill -KILL -- "-$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# A stage's state: "running" until every part has ended, then "failed",
# "skipped" (its parts exited 77) or "passed"; "not run" for a stage that
# never started once the run is over.
stage_state() {
    local stage=$1 part status any_skip=0 started=0
    for part in ${stage_parts[$stage]}; do
        [ -f "$run_dir/$part.start" ] && started=1
        if [ ! -f "$run_dir/$part.done" ]; then
            [ "${run_over:-0}" -eq 1 ] && { [ $started -eq 1 ] && echo stopped || echo "not run"; return; }
            echo running
            return
        fi
        read -r status _ <"$run_dir/$part.done"
        case $status in
            0) ;;
            77) any_skip=1 ;;
            *) echo failed; return ;;
        esac
    done
    [ $any_skip -eq 1 ] && echo skipped || echo passed
}

stage_has_begun() {
    local part
    for part in ${stage_parts[$1]}; do
        [ -f "$run_dir/$part.start" ] && return 0
    done
    return 1
}

# When the stage began and ended, in seconds into the run, and its CPU
# time in seconds: "START END CPU" ("- - -" before it began).
stage_times() {
    local stage=$1 part first= last=0 ticks=0 value end used
    for part in ${stage_parts[$stage]}; do
        [ -f "$run_dir/$part.start" ] || continue
        value=$(cat "$run_dir/$part.start")
        if [ -z "$first" ] || [ "$value" -lt "$first" ]; then
            first=$value
        fi
        if [ -f "$run_dir/$part.done" ]; then
            read -r _ end used <"$run_dir/$part.done"
        else
            end=$(seconds_since_start) used=0
        fi
        [ "$end" -gt "$last" ] && last=$end
        ticks=$((ticks + used))
    done
    [ -n "$first" ] || { echo "- - -"; return; }
    echo "$first $last $((ticks / $(getconf CLK_TCK)))"
}

# Prints the log of every stage that has ended and not been shown yet.
show_ended_stages() {
    local stage state times
    for stage in "$@"; do
        [ -z "${stage_shown[$stage]:-}" ] || continue
        state=$(stage_state "$stage")
        case $state in running | "not run") continue ;; esac
        read -r first last _ <<<"$(stage_times "$stage")"
        echo "== $stage: ${stage_about[$stage]}  [$(minutes "$first") to $(minutes "$last")]"
        [ -f "$run_dir/$stage.log" ] && cat "$run_dir/$stage.log"
        echo "== $stage: $state"
        stage_shown[$stage]=1
    done
}

# Runs until every lane has ended or one part has failed, showing each
# stage's log as it ends and, every few minutes, which stages are running.
# Returns 1 when a part failed.
supervise() {
    local stages=("$@") stage status failed=0 next_note=180 running pid
    while :; do
        show_ended_stages "${stages[@]}"
        for stage in "${stages[@]}"; do
            [ "$(stage_state "$stage")" = failed ] && failed=1
        done
        [ $failed -eq 1 ] && break
        running=0
        for pid in "${lane_pids[@]}"; do
            kill -0 "$pid" 2>/dev/null && running=1
        done
        [ $running -eq 1 ] || break
        if [ "$(seconds_since_start)" -ge $next_note ]; then
            local now=()
            for stage in "${stages[@]}"; do
                if [ "$(stage_state "$stage")" = running ] && stage_has_begun "$stage"; then
                    now+=("$stage")
                fi
            done
            echo "[$(minutes "$(seconds_since_start)")] running: ${now[*]:-nothing}"
            next_note=$((next_note + 180))
        fi
        sleep 1
    done
    stop_lanes
    for pid in "${lane_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    run_over=1
    show_ended_stages "${stages[@]}"
    return $failed
}

# The closing table: each stage's state, when it began and ended, how long
# it took and the CPU time it used.
summary() {
    local stage first last cpu
    printf '%-10s %-8s %7s %7s %8s %8s\n' stage result begins ends minutes "CPU min"
    for stage in "$@"; do
        read -r first last cpu <<<"$(stage_times "$stage")"
        if [ "$first" = - ]; then
            printf '%-10s %-8s\n' "$stage" "$(stage_state "$stage")"
            continue
        fi
        printf '%-10s %-8s %7s %7s %8s %8s\n' "$stage" "$(stage_state "$stage")" "$(minutes "$first")" \
            "$(minutes "$last")" "$(minutes $((last - first)))" "$(minutes "$cpu")"
    done
}
