#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Every ctest case of the build tree carries its area's label, so that
# `ctest -L AREA` runs all of an area and a new folder of tests cannot slip
# out of every label. Takes the source folder and the build tree.
source "$(dirname "$0")/check.sh"
tree=${2:?usage: $0 SOURCE_DIR BUILD_DIR}
ctest --test-dir "$tree" --show-only=json-v1 >"$scratch/tests.json"
unlabelled=$(python3 - "$scratch/tests.json" <<'PY'
import json, sys
with open(sys.argv[1], encoding="utf-8") as stream:
    tests = json.load(stream)["tests"]
for test in tests:
    if not any(p["name"] == "LABELS" and p["value"] for p in test.get("properties", [])):
        print(test["name"])
PY
)
expect_equal "the cases without a label" "" "$(tr '\n' ' ' <<<"$unlabelled" | sed 's/ $//')"
finish_checks
