#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian package from a configured and built tree, checks its
# control fields and contents, installs it with apt-get as a player would,
# starts the installed program (offscreen, then on a virtual X display to see
# its main window), and removes the package again. Needs root or sudo.
# Usage: scripts/lib/package-check.sh [BUILD_DIR]  (default build/release)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build/release}")
# app_id, skin_file and title, as the build configured them.
source "$build/identity.sh"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "== package: build the Debian package"
out=$build/packages
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
version=$(sed -n 's/^project(tollimar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=$out/tollimar_${version}_amd64.deb
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
# Qt Core, Gui and Widgets and the C++ runtime, by the libraries the packaged
# program links: each must be linked, and the package that ships it on this
# system (libqt6core6 on Debian 12, libqt6core6t64 on Debian 13) must be
# depended on.
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
needed=$(readelf -d "$unpacked/usr/bin/tollimar" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
rm -rf "$unpacked"
depended=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ :].*//')
for soname in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libstdc++.so.6; do
    grep -qxF "$soname" <<<"$needed" || fail "the program does not link $soname: $(echo $needed)"
    owner=$(dpkg-query -S "*/$soname" 2>/dev/null |
            awk -F': ' -v tail="/$soname" 'index($2, "/usr/lib/") == 1 &&
                substr($2, length($2) - length(tail) + 1) == tail { sub(/:.*/, "", $1); print $1; exit }')
    [ -n "$owner" ] || fail "no installed package ships $soname"
    grep -qxF "$owner" <<<"$depended" || fail "Depends lacks $owner (for $soname): $depends"
done
# The windows are laid out for a CJK face (fonts-noto-cjk) or its fallback;
# one of them has to come with the package, as alternatives of one dependency.
grep -qE "(^|, )fonts-noto-cjk \| fonts-wqy-zenhei(,|$)" <<<"$depends" ||
    fail "Depends lacks the CJK font: $depends"
[ "$(field Package)" = tollimar ] || fail "Package is $(field Package)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is $(field Architecture)"
for f in Section Maintainer Description; do
    [ -n "$(field $f)" ] || fail "the package has no $f"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/tollimar \
    ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/$app_id.png \
    ./usr/share/doc/tollimar/copyright; do
    grep -qxF "$path" <<<"$contents" || fail "the package does not hold $path"
done
echo "$(basename "$deb"): Depends: $depends"

echo "== package: lintian"
# Debian's own reading of the package: an error or a warning fails the
# check, infos are shown with them.
lintian_status=0
lintian_output=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
grep -v '^running with root privileges' <<<"$lintian_output" || true
[ "$lintian_status" -eq 0 ] || fail "lintian finds errors or warnings in $(basename "$deb") (above)"
echo "lintian: no errors, no warnings"

echo "== package: hardening-check"
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
not_checked=()
# A program is marked as built for control-flow protection only when every
# object linked into it is, the C library's start files included; Debian 12's
# and 13's are built without it, so no program linked there carries the mark.
start_file=$(g++ -print-file-name=Scrt1.o)
if ! readelf -n "$start_file" | grep -q 'x86 feature: IBT, SHSTK'; then
    echo "control-flow protection cannot be marked here: $start_file is built without it"
    not_checked+=(--nocfprotection)
fi
# Branch protection (BTI and PAC) is AArch64's; Debian 13's hardening-check
# asks for it on every architecture.
hardening_options=$(hardening-check --help 2>&1 || true)
if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q -- --nobranchprotection <<<"$hardening_options"; then
    echo "branch protection is not checked: it is AArch64's, and this is $(dpkg --print-architecture)"
    not_checked+=(--nobranchprotection)
fi
hardening_status=0
hardening=$(hardening-check "${not_checked[@]}" "$unpacked/usr/bin/tollimar") || hardening_status=$?
rm -rf "$unpacked"
[ "$hardening_status" -eq 0 ] || fail "the packaged program lacks a protection: $hardening"
echo "$hardening"
# Stack-clash probes show only in functions with frames larger than a page,
# which the program may not have ("unknown"); then every compiler command of
# the build must have asked for them.
if ! grep -q 'Stack clash protection: yes' <<<"$hardening"; then
    unprotected=$(grep '"command":' "$build/compile_commands.json" | grep -cv -- '-fstack-clash-protection' || true)
    [ "$unprotected" -eq 0 ] ||
        fail "$unprotected compiler commands of $build lack -fstack-clash-protection"
    echo "no stack-clash probes to see; every compiler command of the build asks for them"
fi

echo "== package: install with apt-get"
# The package is the machine's, so one check at a time installs it: two
# runs in two checkouts would remove each other's. apt-get waits for the
# lock that any other apt-get holds.
lock=/run/lock
[ -d "$lock" ] && [ -w "$lock" ] || lock=${TMPDIR:-/tmp}
exec 7>>"$lock/tollimar-package-check.lock"
flock -w 1800 7 || fail "another package check has held $lock/tollimar-package-check.lock for 30 minutes"
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq)
remove_package() {
    if dpkg-query -W -f='${Status}' tollimar 2>/dev/null | grep -q 'install ok installed'; then
        "${apt[@]}" purge tollimar >/dev/null
    fi
}
remove_package # a run that was cut short may have left it
trap remove_package EXIT
"${apt[@]}" install --no-install-recommends "$deb" >/dev/null
[ -x /usr/bin/tollimar ] || fail "the package did not install /usr/bin/tollimar"

# No session bus: Qt would otherwise start a helper that outlives the program.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tollimar-package-check
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"; remove_package' EXIT
mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR=$workdir/runtime
since=$workdir/started
touch "$since"

echo "== package: start the installed program offscreen"
(cd "$workdir" && QT_QPA_PLATFORM=offscreen exec /usr/bin/tollimar) &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && rc=0 || rc=$?
    fail "the installed program ended within 3 s (exit code $rc)"
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "still running after 3 s"

echo "== package: the main window on a virtual X display"
xvfb-run -a -s "-screen 0 1024x768x24" \
    bash scripts/lib/show-main-window.sh /usr/bin/tollimar "$title" "$workdir" ||
    fail "the main window of the installed program is not as it should be (see above)"

# The skin file exists only while it is applied at start-up.
left=$(find / -xdev -name "$skin_file" -newer "$since" 2>/dev/null || true)
[ -z "$left" ] || fail "the program left $left"
echo "no $skin_file left behind"

remove_package
[ ! -e /usr/bin/tollimar ] || fail "removing the package left /usr/bin/tollimar"
echo "package installed, ran and removed cleanly"
