# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
"""Merges the compile databases of several build trees into one, so that
clang-tidy reads each source file once: from the first tree that compiles
it. A file that asks which target it is compiled for (__wasi__) compiles to
other code in the WebAssembly tree, so it is kept from each tree that
compiles it.

Usage: merge-compile-commands.py OUT.json PATTERN TREE...
(only the files whose paths match the regular expression PATTERN)
"""

import json
import os
import re
import sys

TARGET_QUESTIONS = ("__wasi__",)


def asks_for_target(path):
    try:
        with open(path, encoding="utf-8") as source:
            text = source.read()
    except OSError:
        return False
    return any(question in text for question in TARGET_QUESTIONS)


def source_path(entry):
    return os.path.normpath(os.path.join(entry["directory"], entry["file"]))


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: merge-compile-commands.py OUT.json PATTERN TREE...")
    out, ours, trees = sys.argv[1], re.compile(sys.argv[2]), sys.argv[3:]
    merged, seen, counts = [], set(), []
    for tree in trees:
        database = os.path.join(tree, "compile_commands.json")
        with open(database, encoding="utf-8") as stream:
            entries = json.load(stream)
        entries = [entry for entry in entries if ours.search(source_path(entry))]
        taken = again = 0
        for entry in entries:
            path = source_path(entry)
            if path in seen:
                if not asks_for_target(path):
                    continue
                again += 1
            seen.add(path)
            merged.append(entry)
            taken += 1
        note = f" ({again} of them again, for their target)" if again else ""
        counts.append(f"{taken} of its {len(entries)} from {tree}{note}")
    with open(out, "w", encoding="utf-8") as stream:
        json.dump(merged, stream, indent=1)
    print(f"clang-tidy reads {len(merged)} files: " + ", ".join(counts))


if __name__ == "__main__":
    main()
