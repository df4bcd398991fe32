#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Gives every tracked file that says nothing of its licence the project's two
# SPDX lines, in the comment syntax of its kind, at its top (after a shebang
# line or an XML declaration). Files that .reuse/dep5 covers, and the licence
# texts themselves, are left as they are. Files of a kind that cannot carry a
# comment (JSON, binaries, unknown texts) are listed at the end and make the
# run fail: each needs an entry in .reuse/dep5. Safe to run again; a file that
# already names its licence is never touched.
#   scripts/lib/spdx-headers.py [--check]   (--check: change nothing, list what would change)
import fnmatch
import os
import re
import subprocess
import sys

# Spelt in two parts so that reuse does not take these lines for this file's own.
TAG = "SPDX-"
COPYRIGHT = TAG + "FileCopyrightText: 2026 The Tollimar developers"
LICENCE = TAG + "License-Identifier: MIT"
NAMES_ITS_LICENCE = re.compile(r"^\W*" + TAG + r"License-Identifier:", re.MULTILINE)

SLASHES = (".cpp", ".h", ".c", ".js", ".mjs", ".cjs", ".ts", ".h.in", ".cpp.in", ".rc.in")
BLOCK = (".css", ".qss")
MARKUP = (".md", ".html", ".htm", ".xml", ".svg", ".xml.in", ".manifest.in", ".html.in")
HASH_SUFFIXES = (".cmake", ".sh", ".py", ".sh.in", ".supp", ".desktop.in", ".yml", ".yaml",
                 ".toml", ".cfg", ".conf", ".ini")
HASH_NAMES = ("CMakeLists.txt", ".gitignore", ".gitattributes", ".editorconfig", ".clang-format",
              ".clang-tidy", ".npmrc", ".dockerignore")


def dep5_patterns(root):
    """The Files: globs of .reuse/dep5 (a * there matches across folders too)."""
    path = os.path.join(root, ".reuse", "dep5")
    patterns = []
    if not os.path.exists(path):
        return patterns
    field = None
    with open(path, encoding="utf-8") as dep5:
        for line in dep5:
            if line.startswith("Files:"):
                field = "files"
                patterns += line[len("Files:"):].split()
            elif line.startswith((" ", "\t")) and field == "files":
                patterns += line.split()
            else:
                field = None
    return patterns


def header_for(path, first_line):
    name = os.path.basename(path)
    if name.endswith(SLASHES):
        return [f"// {COPYRIGHT}\n", f"// {LICENCE}\n"]
    if name.endswith(BLOCK):
        return [f"/* {COPYRIGHT} */\n", f"/* {LICENCE} */\n"]
    if name.endswith(MARKUP):
        return [f"<!-- {COPYRIGHT} -->\n", f"<!-- {LICENCE} -->\n"]
    if name in HASH_NAMES or name.endswith(HASH_SUFFIXES) or first_line.startswith("#!"):
        return [f"# {COPYRIGHT}\n", f"# {LICENCE}\n"]
    return None


def with_header(text, header):
    lines = text.splitlines(keepends=True)
    # A shebang, an XML declaration or an HTML doctype must stay first.
    keep = 1 if lines and lines[0].startswith(("#!", "<?xml", "<!DOCTYPE", "<!doctype")) else 0
    if keep and not lines[0].endswith("\n"):
        lines[0] += "\n"
    rest = lines[keep:]
    # Before the file's own opening comment the lines end with an empty
    # comment line rather than a blank one, so that whatever reads a file
    # without its comments reads it as before (the Windows Qt's cache key
    # hashes the toolchain file so).
    marker = header[0].split(" ", 1)[0]
    if rest and marker in ("#", "//") and rest[0].startswith(marker + " "):
        separator = [marker + "\n"]
    else:
        separator = ["\n"] if rest else []
    return "".join(lines[:keep] + header + separator + rest)


def main():
    check = "--check" in sys.argv[1:]
    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True,
                          capture_output=True, text=True).stdout.strip()
    os.chdir(root)
    files = subprocess.run(["git", "ls-files", "-z"], check=True,
                           capture_output=True).stdout.decode().split("\0")
    covered = dep5_patterns(root)
    changed, unhandled = [], []
    for path in filter(None, files):
        name = os.path.basename(path)
        if (not os.path.isfile(path) or os.path.islink(path) or path.startswith(("LICENSES/", ".reuse/"))
                or name in ("LICENSE", "COPYING")
                or any(fnmatch.fnmatchcase(path, p) for p in covered)):
            continue
        with open(path, "rb") as f:
            data = f.read()
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError:
            unhandled.append(path + " (not UTF-8 text)")
            continue
        if NAMES_ITS_LICENCE.search(text):
            continue
        header = header_for(path, text.split("\n", 1)[0])
        if header is None or "\0" in text:
            unhandled.append(path)
            continue
        changed.append(path)
        if not check:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(with_header(text, header))
    for path in changed:
        print(("would add: " if check else "added: ") + path)
    for path in unhandled:
        print(f"cannot carry a comment, needs an entry in .reuse/dep5: {path}", file=sys.stderr)
    return 1 if unhandled or (check and changed) else 0


if __name__ == "__main__":
    sys.exit(main())
