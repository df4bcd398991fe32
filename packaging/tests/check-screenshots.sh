#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
# The metainfo's screenshots are the README's pictures of the desktop
# program, in the README's order (the main window first, as the default),
# each captioned in English and in Simplified Chinese and fetched from the
# published source's revision.
# Usage: check-screenshots.sh METAINFO SOURCE_DIR REPOSITORY REVISION
set -euo pipefail
metainfo=$1
source_dir=$2
repository=$3
revision=$4
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The pictures of the desktop program that the README shows, in its order
# (the web page's, web-*.png, are no picture of what the package installs).
readme=$(grep -o '](docs/screenshots/[^)]*\.png)' "$source_dir/README.md" | sed 's/^](docs\/screenshots\///; s/)$//' |
         grep -v '^web-' || true)
[ -n "$readme" ] || fail "the README shows no docs/screenshots/*.png"

# One line per screenshot: default or -, the number of English captions, the
# number of Chinese ones, the image's address.
listed=$(awk '
    /<screenshot[ >]/ { kind = ($0 ~ /type="default"/) ? "default" : "-"; en = 0; zh = 0; image = "" }
    /<caption>/ { en++ }
    /<caption xml:lang="zh-CN">/ { zh++ }
    /<image[ >]/ { image = $0; sub(/.*<image[^>]*>/, "", image); sub(/<\/image>.*/, "", image) }
    /<\/screenshot>/ { print kind, en, zh, image }' "$metainfo")
[ -n "$listed" ] || fail "the metainfo lists no screenshots"

# The repository's path (owner/name on most hosts), which every address names.
project_path=$(sed -E 's|^https://[^/]+/||; s|/+$||; s|\.git$||' <<<"$repository")

index=0
while read -r kind en zh image; do
    index=$((index + 1))
    file=$(sed -n "${index}p" <<<"$readme")
    [ -n "$file" ] || fail "screenshot $index ($image) is not among the README's pictures"
    [ "$en" -eq 1 ] && [ "$zh" -eq 1 ] ||
        fail "screenshot $index ($file) has $en English and $zh Chinese captions, not one of each"
    if [ "$index" -eq 1 ]; then
        [ "$kind" = default ] || fail "the first screenshot ($file) is not the default one"
    else
        [ "$kind" = - ] || fail "screenshot $index ($file) is marked default; only the first may be"
    fi
    case $image in
        https://*/"$revision"/docs/screenshots/"$file") ;;
        *) fail "screenshot $index is fetched from $image, not from revision $revision's docs/screenshots/$file" ;;
    esac
    [[ $image == *"/$project_path/"* ]] || fail "screenshot $index ($image) is not in the repository $repository"
    [ -f "$source_dir/docs/screenshots/$file" ] || fail "docs/screenshots/$file does not exist"
done <<<"$listed"
[ "$index" -eq "$(wc -l <<<"$readme")" ] ||
    fail "the metainfo lists $index screenshots, the README shows $(wc -l <<<"$readme")"
echo "the metainfo shows the README's $index screenshots, the main window first"
