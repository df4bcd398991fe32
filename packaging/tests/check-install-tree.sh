#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Installs the build tree into a temporary prefix and checks what a Linux
# desktop relies on: every file in its standard place under the one app id,
# the launcher entry and the metainfo valid, and the names that tie them
# together (Exec, Icon, launchable, the desktop file name compiled into the
# program) all pointing at files that were installed.
# Usage: check-install-tree.sh BUILD_DIR APP_ID VERSION HOMEPAGE DEVELOPER_ID
set -euo pipefail
build_dir=$1
app_id=$2
version=$3
homepage=$4
developer_id=$5

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

exe=$prefix/bin/tollimar
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
icon=$prefix/share/icons/hicolor/48x48/apps/$app_id.png
licence=$prefix/share/doc/tollimar/copyright

for f in "$desktop" "$metainfo" "$icon" "$licence"; do
    [ -f "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
[ -x "$exe" ] || fail "not installed as an executable: bin/tollimar"
[ $failures -eq 0 ] || exit 1

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the launcher entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

# The freedesktop icon theme files a 48x48 icon by its real size.
file -b "$icon" | grep -q '^PNG image data, 48 x 48,' ||
    fail "icon is not a 48 x 48 PNG: $(file -b "$icon")"
grep -q '^MIT License' "$licence" || fail "the installed licence is not the MIT licence"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = tollimar ] || fail "Exec is '$(entry Exec)', the installed program is tollimar"
[ "$(entry Icon)" = "$app_id" ] || fail "Icon is '$(entry Icon)', the installed icon is $app_id"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "metainfo does not name the MIT licence"
# Software centres link the homepage and name the developer: appstream 1.0
# reads <developer>, earlier releases <developer_name>.
grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "metainfo does not link the homepage $homepage"
grep -qF "<developer id=\"$developer_id\">" "$metainfo" || fail "metainfo has no developer $developer_id"
sed -n '/<developer id=/,/<\/developer>/p' "$metainfo" | grep -qE '<name>[^<]+</name>' ||
    fail "metainfo's developer has no name"
grep -qE '<developer_name>[^<]+</developer_name>' "$metainfo" || fail "metainfo has no developer_name"
# Software centres show the release history; the version being built has to be in it.
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release entry for $version"
for key in 'Name\[zh_CN\]' 'Comment\[zh_CN\]'; do
    grep -q "^$key=" "$desktop" || fail "launcher entry has no $key"
done
for tag in name summary; do
    grep -q "<$tag xml:lang=\"zh-CN\">" "$metainfo" || fail "metainfo has no Simplified Chinese $tag"
done

# A desktop ties the running window to its launcher entry through the desktop
# file name the program reports; it has to be the id compiled in. (grep reads
# to the end: with -q it would stop at the first match, and strings, cut off,
# would fail the pipeline.)
{ strings -a "$exe"; strings -a -e l "$exe"; } | grep -F "$app_id" >/dev/null || fail "the program does not carry its desktop file name $app_id"

[ $failures -eq 0 ] || exit 1
echo "installed tree under $app_id is complete and valid"
