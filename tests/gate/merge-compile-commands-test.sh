#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# clang-tidy's merged compile database: each file from the first tree that
# compiles it, a file that asks for its target from every tree, and only the
# files the pattern names.
source "$(dirname "$0")/check.sh"
command -v python3 >/dev/null || { echo "SKIPPED: no python3 here"; exit 77; }
merge=$source_dir/scripts/lib/merge-compile-commands.py

# Two trees over one source folder: the first compiles plain.cpp,
# shared.cpp, target.cpp and a file that is not ours; the second shared.cpp,
# target.cpp and its own.cpp.
src=$scratch/src
mkdir -p "$src/ours" "$src/theirs" "$scratch/first" "$scratch/second"
echo 'int plain;' >"$src/ours/plain.cpp"
echo 'int shared;' >"$src/ours/shared.cpp"
printf '#if defined(__wasi__)\nint target;\n#endif\n' >"$src/ours/target.cpp"
echo 'int own;' >"$src/ours/own.cpp"
echo 'int theirs;' >"$src/theirs/theirs.cpp"
database() {
    local tree=$1
    shift
    local file first=1
    echo '['
    for file in "$@"; do
        [ $first -eq 1 ] || echo ','
        first=0
        printf '{"directory": "%s", "command": "c++ -c %s", "file": "%s"}' "$tree" "$file" "$file"
    done
    echo ']'
}
database "$scratch/first" "$src/ours/plain.cpp" "$src/ours/shared.cpp" "$src/ours/target.cpp" \
    "$src/theirs/theirs.cpp" >"$scratch/first/compile_commands.json"
# The second names its files relative to its own folder, as some trees do.
database "$scratch/second" ../src/ours/shared.cpp ../src/ours/target.cpp ../src/ours/own.cpp \
    >"$scratch/second/compile_commands.json"

said=$(python3 "$merge" "$scratch/merged.json" "^$src/ours/" "$scratch/first" "$scratch/second")
listed=$(python3 -c '
import json, os, sys
for entry in json.load(open(sys.argv[1])):
    tree = os.path.basename(entry["directory"])
    print(tree, os.path.basename(entry["file"]))' "$scratch/merged.json")
expect_equal "each file once, from the first tree, and the target's file from both" \
    "first plain.cpp
first shared.cpp
first target.cpp
second target.cpp
second own.cpp" "$listed"
expect_equal "what it says it reads" \
    "clang-tidy reads 5 files: 3 of its 3 from $scratch/first, 2 of its 3 from $scratch/second (1 of them again, for their target)" \
    "$said"

# Without a tree it says how to call it, and fails.
expect_true "no tree is an error" bash -c "! python3 '$merge' '$scratch/none.json' x 2>/dev/null"
finish_checks
