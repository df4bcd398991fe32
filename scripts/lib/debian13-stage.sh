#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# The project on a fresh Debian 13 (trixie): the style checks (clang-format,
# reuse lint), the release build with -Werror, every ctest case, the Debian
# package built, installed, started and removed, the WebAssembly stage
# (scripts/lib/wasm-stage.sh, with the release's clang 19) and the web
# page's (scripts/lib/web-stage.sh, with its JavaScript checks, in the
# release's chromium, WebKitGTK and Firefox ESR), and clang-tidy 19 over
# every source that the release, wasm and fuzz trees compile, each file
# once, all inside a Debian 13 root.
#
# The root is made with debootstrap from the Debian mirror that this machine's
# apt sources already use (TOLLIMAR_DEBIAN_MIRROR overrides it), with what
# building and testing need (packages.sh) installed, and cached in
#   ${XDG_CACHE_HOME:-~/.cache}/tollimar/debian13-root-<hash of the recipe>
# beside a completion record. It is reused while the record is there, every
# package of the list is installed and dpkg finds every file of every package
# as it was installed; otherwise it is made again. Runs never change it: each
# one works in an overlay over it that is thrown away, so every run starts
# from the same fresh root.
#
# The checkout is copied in as committed plus any changes to tracked files
# (git stash create, git archive); the work tree itself is never mounted.
# Everything happens in mount and PID namespaces of its own, so no mount and
# no process outlives the stage, however it ends.
#
# Needs root (debootstrap, chroot, mounts): without it, it says so and exits
# with 77 (skipped). With --check it only says whether it could run here.
# Usage: scripts/lib/debian13-stage.sh [--check]
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/../.."

suite=trixie

# Inside the root (the same script, copied in with the checkout).
if [ "${1:-}" = --inside ]; then
    export QT_QPA_PLATFORM=offscreen
    source scripts/lib/packages.sh
    source scripts/lib/build-slots.sh
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${LINT_PACKAGES[@]}" "${WEB_BUILD_PACKAGES[@]}"
    echo "debian13: $(. /etc/os-release && echo "$PRETTY_NAME"), g++ $(g++ -dumpfullversion)," \
         "Qt $(dpkg-query -W -f='${Version}' qt6-base-dev), $(cmake --version | head -n1)," \
         "$(clang-format --version | grep -oE 'version [0-9.]+'), $(reuse --version | head -n1)"
    # Licences first: the copy has no .git, so reuse would take the build
    # tree for files of the project.
    bash scripts/lib/lint.sh format
    bash scripts/lib/lint.sh licences
    start=$(date +%s)
    cmake --preset release >/dev/null
    build_in_slot --preset release
    echo "debian13: release build in $(($(date +%s) - start)) s"
    ctest --preset release
    bash scripts/lib/package-check.sh build/release
    bash scripts/lib/wasm-stage.sh
    # The npm packages join the copy only now: the licence check, which has
    # no git there to leave them out, has read the copy before.
    mv /npm/node_modules web/node_modules
    bash scripts/lib/web-stage.sh release --npm-installed
    # This release's clang-tidy is the newest of the run, so it reads every
    # source that a tree compiles: the fuzz tree needs only its configure.
    cmake --preset fuzz >/dev/null
    bash scripts/lib/lint.sh tidy build/release build/wasm build/fuzz
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: the Debian 13 stage needs root (debootstrap, chroot and mounts)" >&2
    exit 77
fi
# Not in a container without CAP_SYS_ADMIN, nor inside a chroot (whose root
# is no mount point that could be made private).
if ! error=$(unshare --mount --pid --fork --kill-child true 2>&1); then
    echo "SKIPPED: the Debian 13 stage cannot make mount and PID namespaces here: $error" >&2
    exit 77
fi
[ "${1:-}" != --check ] || exit 0

source scripts/lib/packages.sh
ensure_packages "${DEBIAN_ROOT_PACKAGES[@]}" nodejs
ensure_packages $(npm_package)

# The first deb entry for this machine's own release, in either format of
# apt's sources.
system_mirror() {
    local codename f
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$codename" ] || return 0
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v suite="$codename" 'BEGIN { RS = ""; FS = "\n" }
            { types = uris = suites = ""; enabled = 1
              for (i = 1; i <= NF; i++) {
                  if ($i ~ /^Types:/) types = $i
                  if ($i ~ /^URIs:/) uris = $i
                  if ($i ~ /^Suites:/) suites = $i
                  if ($i ~ /^Enabled: *[Nn]o/) enabled = 0
              }
              if (enabled && (types " ") ~ /[: ]deb / && (suites " ") ~ (" " suite " ")) {
                  sub(/^URIs: */, "", uris); split(uris, u, " "); print u[1]; exit
              } }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk -v suite="$codename" '$1 == "deb" {
            i = 2
            if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
            if ($(i + 1) == suite) { print $i; exit } }' "$f"
    done
}
mirror=${TOLLIMAR_DEBIAN_MIRROR:-$(system_mirror | head -n1)}
if [ -z "$mirror" ]; then
    echo "FAIL: no Debian mirror in this machine's apt sources; set TOLLIMAR_DEBIAN_MIRROR" >&2
    exit 1
fi

# The root's recipe: the release, the mirror, the packages and this script.
read -r -a web_packages <<<"$(web_build_packages 13)"
read -r -a fuzz_tidy_packages <<<"$(fuzz_packages 13)"
root_packages=("${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${LINT_PACKAGES[@]}" "${web_packages[@]}"
               "${WEB_TEST_PACKAGES[@]}" "${fuzz_tidy_packages[@]}")
key=$( { printf '%s\n' "$suite" "$mirror" "${root_packages[@]}"; cat "$self"; } | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tollimar
cached=$cache_root/debian13-root-$key
record=$cached/complete
mkdir -p "$cache_root"

# Every package of the list installed, none half-configured, every packaged
# file as dpkg installed it (a record line names each failing one).
root_is_complete() {
    [ -f "$record" ] && [ -d "$cached/root/usr" ] || return 1
    local pkg
    for pkg in "${root_packages[@]}"; do
        dpkg-query --admindir="$cached/root/var/lib/dpkg" -W -f='${Status}\n' "$pkg" 2>/dev/null |
            grep -q 'install ok installed' || { echo "debian13 root: $pkg is not installed" >&2; return 1; }
    done
    [ -z "$(dpkg --root="$cached/root" --audit 2>&1)" ] || { echo "debian13 root: dpkg --audit reports" >&2; return 1; }
    local changed
    changed=$(dpkg --root="$cached/root" --verify 2>&1 | grep -v '^??5?????? c ' || true)
    [ -z "$changed" ] || { echo "debian13 root: files differ from their packages:" >&2; head -n5 <<<"$changed" >&2; return 1; }
}

# Mounts for a chroot, in the caller's (private) mount namespace.
mount_system() {
    local root=$1
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}
in_root() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
make_root() {
    local partial=$1
    debootstrap --variant=minbase "$suite" "$partial/root" "$mirror" >"$partial/debootstrap.log" 2>&1 ||
        { tail -n 30 "$partial/debootstrap.log" >&2; return 1; }
    # No service starts inside the root.
    printf '#!/bin/sh\nexit 101\n' >"$partial/root/usr/sbin/policy-rc.d"
    chmod 755 "$partial/root/usr/sbin/policy-rc.d"
    mount_system "$partial/root"
    # The root is made whole or thrown away, so dpkg need not sync every
    # file it writes, and nobody reads its manual pages' index.
    echo force-unsafe-io >"$partial/root/etc/dpkg/dpkg.cfg.d/tollimar-unsafe-io"
    echo 'man-db man-db/auto-update boolean false' | in_root "$partial/root" debconf-set-selections
    in_root "$partial/root" apt-get update -qq
    in_root "$partial/root" apt-get install -y -qq --no-install-recommends "${root_packages[@]}" \
        >"$partial/apt.log" 2>&1 || { tail -n 30 "$partial/apt.log" >&2; return 1; }
    in_root "$partial/root" apt-get clean
}
declare -fx mount_system in_root make_root
export suite mirror

# This run's work folder: the checkout and the npm packages to carry in,
# then an overlay over the cached root. The checkout is taken first, so the
# stage tests the sources as they were when it began, however long the
# root takes to make.
run=$(mktemp -d "${TMPDIR:-/tmp}/tollimar-debian13.XXXXXX")
finish() {
    local status=$?
    # The namespace took its mounts with it; nothing may be mounted below.
    if findmnt -rn -o TARGET | grep -qF "$run"; then
        echo "FAIL: mounts left below $run; not removing it" >&2
        exit 1
    fi
    rm -rf "$run"
    exit $status
}
trap finish EXIT
mkdir -p "$run/upper" "$run/work" "$run/root"
# (stash create makes a commit object, which needs a name even where none is set.)
tree=$(git -c user.name=tollimar -c user.email=tollimar@localhost stash create)
git archive --format=tar --prefix=src/ "${tree:-HEAD}" >"$run/checkout.tar"
# The web page's test packages (web/package-lock.json, plain JavaScript) are
# installed here and carried in: the root then needs no way to the npm
# registry, nor this machine's certificates for it.
mkdir -p "$run/npm"
cp web/package.json web/package-lock.json "$run/npm/"
(cd "$run/npm" && npm ci --no-audit --no-fund --loglevel=error)
tar -C "$run/npm" -cf "$run/node_modules.tar" node_modules

# One build of the root at a time; runs share it.
exec 9>"$cache_root/debian13-root.lock"
flock 9
if root_is_complete; then
    echo "debian13 root: reusing $cached"
else
    echo "debian13 root: making $suite from $mirror into $cached"
    start=$(date +%s)
    rm -rf "$cache_root"/debian13-root-*
    partial=$cached.partial
    mkdir -p "$partial"
    export root_packages_list="${root_packages[*]}"
    if ! unshare --mount --pid --fork --kill-child \
        bash -c 'root_packages=($root_packages_list); make_root "$1"' _ "$partial"; then
        rm -rf "$partial"
        echo "FAIL: the Debian 13 root could not be made" >&2
        exit 1
    fi
    rm -f "$partial/root/etc/resolv.conf"
    sync -f "$partial"
    mv "$partial" "$cached"
    { echo "suite $suite"; echo "mirror $mirror"; echo "packages ${root_packages[*]}"; } >"$record"
    echo "debian13 root: ready in $(($(date +%s) - start)) s, $(du -sh "$cached/root" | cut -f1)"
    root_is_complete || { echo "FAIL: the new Debian 13 root does not check out" >&2; exit 1; }
fi
flock -s 9

# A network namespace of its own too: the root's X displays, D-Bus buses
# and web servers then meet nothing of the machine's, nor of the stages that
# run beside it. Nothing inside needs the network.
export run lower=$cached/root
start=$(date +%s)
unshare --mount --pid --net --fork --kill-child bash -c '
    set -euo pipefail
    ip link set lo up
    mount -t overlay overlay -o "lowerdir=$lower,upperdir=$run/upper,workdir=$run/work" "$run/root" ||
        { echo "debian13: no overlay here, copying the root instead"; cp -a "$lower/." "$run/root/"; }
    mount_system "$run/root"
    tar -xf "$run/checkout.tar" -C "$run/root"
    mkdir "$run/root/npm" && tar -xf "$run/node_modules.tar" -C "$run/root/npm"
    # The run'"'"'s build slots and jobs (scripts/lib/build-slots.sh) hold inside too.
    inside=(CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}")
    if [ -d "${TOLLIMAR_BUILD_SLOTS:-}" ]; then
        mkdir "$run/root/build-slots"
        mount --bind "$TOLLIMAR_BUILD_SLOTS" "$run/root/build-slots"
        inside+=(TOLLIMAR_BUILD_SLOTS=/build-slots TOLLIMAR_BUILD_PRIORITY="${TOLLIMAR_BUILD_PRIORITY:-9}")
    fi
    in_root "$run/root" env "${inside[@]}" bash -c "cd /src && bash scripts/lib/debian13-stage.sh --inside"
'
echo "debian13: build, tests and package in $(($(date +%s) - start)) s"
