#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# scripts/test's stages: --list names every stage of the table in order,
# each with what it checks, each stage has what it runs and the packages it
# needs, and a stage that does not exist is refused before anything is
# installed or run.
source "$(dirname "$0")/check.sh"
cd "$source_dir"
source scripts/lib/packages.sh
source scripts/lib/test-stages.sh

listed=$(bash scripts/test --list)
expect_equal "--list names every stage, in order" "${stage_names[*]}" "$(awk '{ print $1 }' <<<"$listed" | tr '\n' ' ' | sed 's/ $//')"
for stage in "${stage_names[@]}"; do
    expect_true "$stage says what it checks" grep -q "^$stage  *[^ ]" <<<"$listed"
    expect_true "$stage has a body" declare -F "stage_$stage" >/dev/null
    expect_true "$stage names its packages" test -n "$(stage_packages "$stage")"
done

# A name that is no stage: refused with the list of stages, before any
# package is looked at (the package tools here are fakes that say so, and
# install nothing whatever happens).
mkdir "$scratch/bin"
for tool in dpkg-query apt-get sudo; do
    printf '#!/bin/sh\ntouch %s/asked\nexit 1\n' "$scratch" >"$scratch/bin/$tool"
    chmod +x "$scratch/bin/$tool"
done
said=$(PATH=$scratch/bin:$PATH bash scripts/test release nosuchstage 2>&1) && status=0 || status=$?
expect_equal "an unknown stage's status" 2 "$status"
expect_true "it names the stage" grep -q "no stage nosuchstage" <<<"$said"
expect_true "it lists the stages" grep -q "stages: ${stage_names[*]}" <<<"$said"
expect_true "nothing was installed" test ! -e "$scratch/asked"
finish_checks
