#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# The lanes of scripts/test (scripts/lib/test-runner.sh), on stages that do
# nothing but pass, skip, fail or wait: each stage's log is shown whole once
# it ends, a skip shows as a skip, a failure stops the other lanes with what
# they started (even lanes that ignore TERM) and the stages after it in its
# own lane, and the summary says which stage did what.
source "$(dirname "$0")/check.sh"

# Runs the stages named in lane one, one after the other, beside "slow" in
# lane two; prints supervise's status, then its output, then the summary.
# (Into a file, so that a lane left behind cannot keep the test waiting.)
scenario() {
    timeout -k 5 60 bash -c '
        set -euo pipefail
        source "$1/scripts/lib/test-runner.sh"
        # A stubborn lane is killed after 4 s instead of 20.
        export TOLLIMAR_LANE_GRACE=4
        scratch=$2
        shift 2
        declare -A stage_about=([fine]="passes" [skips]="skips" [breaks]="fails"
                                [slow]="waits in another lane" [later]="comes after the failure")
        stage_fine() { echo "the output of fine"; }
        stage_skips() { echo "SKIPPED: nothing to do here"; return 77; }
        stage_breaks() { sleep 2; echo "the output of breaks"; false; echo "breaks went on"; }
        stage_slow() {
            # A script that tidies up as it ends, as the Debian 13 stage does.
            if [ -f "$scratch/tidies" ]; then
                bash -c "trap \"sleep 2; touch $scratch/tidied\" EXIT; sleep 60"
            fi
            sleep 2
            echo "the output of slow"
            [ ! -f "$scratch/stubborn" ] || trap "" TERM
            if [ -f "$scratch/long" ]; then sleep 60 & echo $! >"$scratch/slow.pid"; wait; fi
        }
        stage_later() { echo "the output of later"; }
        parts=()
        for stage in "$@"; do
            parts+=("$stage" "$stage" "stage_$stage")
        done
        runner_init "$scratch/run"
        for stage in "$@" slow; do
            plan_part "$stage" "$stage"
        done
        trap stop_lanes EXIT
        start_lane 1 run_in_turn "${parts[@]}"
        start_lane 2 run_in_turn slow slow stage_slow
        supervise "$@" slow >"$scratch/shown" && status=0 || status=$?
        echo "status $status"
        cat "$scratch/shown"
        summary "$@" slow | awk "NR > 1 { print \$1, \$2, \$3 }"
    ' _ "$source_dir" "$scratch" "$@" >"$scratch/out" 2>&1 || true
    cat "$scratch/out"
}

# Everything passes or skips: status 0, every log once, in order of ending.
out=$(scenario fine skips later)
expect_equal "a run that passes" "status 0" "$(head -n1 <<<"$out")"
expect_equal "each stage shown whole, once" \
    "== fine: passes
the output of fine
== fine: passed
== skips: skips
SKIPPED: nothing to do here
== skips: skipped
== later: comes after the failure
the output of later
== later: passed
== slow: waits in another lane
the output of slow
== slow: passed" "$(grep -v '^\[' <<<"$out" | sed -n '2,13p' | sed 's/  \[.*\]$//')"
expect_equal "the summary of a passing run" "fine passed
skips skipped
later passed
slow passed" "$(tail -n4 <<<"$out" | cut -d' ' -f1,2)"

# A failure: the other lane is ended, the stage after it never runs.
: >"$scratch/long"
started=$(date +%s)
out=$(scenario fine breaks later)
expect_equal "a run that fails" "status 1" "$(head -n1 <<<"$out")"
expect_true "the other lane ended at once" test $(($(date +%s) - started)) -lt 15
# (Ended, or a zombie that nobody has reaped yet.)
ended() {
    ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1")" = Z ]
}
expect_true "what the other lane started ended with it" ended "$(cat "$scratch/slow.pid")"
expect_equal "the failing stage's log, whole" "== breaks: fails
the output of breaks
== breaks: failed" "$(grep -A2 '^== breaks: fails' <<<"$out" | sed 's/  \[.*\]$//')"
expect_equal "the summary of a failed run" "fine passed
breaks failed
later not
slow stopped" "$(tail -n4 <<<"$out" | cut -d' ' -f1,2)"
expect_true "the stage after the failure never ran" bash -c "! grep -q 'the output of later' <<<'$out'"
expect_true "a stage stops at its first failing command" bash -c "! grep -q 'breaks went on' <<<'$out'"

# A lane whose stage tidies up as it ends is given the time to, though
# the lane itself ends at once.
rm -f "$scratch/long"
: >"$scratch/tidies"
out=$(scenario breaks)
expect_equal "a run whose other lane tidies up" "status 1" "$(head -n1 <<<"$out")"
expect_true "the other lane's clean-up ran to its end" test -f "$scratch/tidied"
rm -f "$scratch/tidies"
: >"$scratch/long"

# A lane that will not end when asked is made to, with what it started.
: >"$scratch/stubborn"
out=$(scenario breaks)
expect_equal "a run whose other lane ignores TERM" "status 1" "$(head -n1 <<<"$out")"
expect_true "what the stubborn lane started ended with it" ended "$(cat "$scratch/slow.pid")"
finish_checks
