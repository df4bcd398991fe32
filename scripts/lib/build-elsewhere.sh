# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# What the checks that build something a second time elsewhere share: the
# copy of the sources at another path, and the comparison of what the two
# builds made. Sourced by scripts/lib/web-reproducible.sh,
# scripts/lib/site-reproducible.sh and scripts/lib/windows-relink-check.sh.

# Copies the files git knows of into DEST; outside a git checkout (the
# Debian 13 stage's copy) every file but the build trees.
copy_sources() {
    local dest=$1
    mkdir -p "$dest"
    if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        tar -c --exclude=./build --exclude='./build-*' . | tar -x -C "$dest"
        return
    fi
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            if [ -e "$file" ]; then
                cp --parents -t "$dest" "$file"
            fi
        done
}

# Fails unless the folders FIRST and SECOND hold the same files with the same
# bytes, and none of them names a folder of FOLDERS... (a folder counts only
# as a whole path: at the start of a string or after a character that cannot
# be part of a path).
same_folders() {
    local first=$1 second=$2
    shift 2
    local listed
    listed=$(diff <(cd "$first" && find . -type f | LC_ALL=C sort) \
                  <(cd "$second" && find . -type f | LC_ALL=C sort)) || {
        echo "FAIL: $first and $second hold different files:" >&2
        echo "$listed" >&2
        return 1
    }
    local file folder pattern status=0
    while IFS= read -r -d '' file; do
        if ! cmp -s "$first/$file" "$second/$file"; then
            echo "FAIL: $file differs between $first and $second:" >&2
            cmp -l "$first/$file" "$second/$file" | head -n 20 >&2 || true
            status=1
        fi
        for folder in "$@"; do
            pattern=$(printf '%s' "$folder" | sed 's/[][\\.*^$+?(){}|]/\\&/g')
            if strings -a "$first/$file" "$second/$file" |
                    LC_ALL=C grep -qE "(^|[^[:alnum:]._/-])$pattern(/|\$)"; then
                echo "FAIL: $file holds the build's folder $folder" >&2
                status=1
            fi
        done
    done < <(cd "$first" && find . -type f -print0)
    return $status
}
