# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Installs the Debian packages named as arguments that are not installed yet.
# Sourced by the scripts in scripts/; apt-get runs only when something is missing.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    # Another apt-get on the machine (another run's package check) holds
    # the lock for a while at most; wait for it rather than fail.
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends "${missing[@]}"
}

# What building and running the program needs (the X protocol's event
# layout from libxcb1-dev, for a main window destroyed from outside).
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
                libxcb1-dev fonts-noto-cjk)
# The hardening flags of Debian's packages, which the shipped builds take
# (cmake/Hardening.cmake), come from dpkg-buildflags.
BUILD_PACKAGES+=(dpkg-dev)
# What the tests need on top.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev dbus xvfb xauth)
# The style checks (scripts/lib/lint.sh): the clang tools of the release and
# the licence check.
LINT_PACKAGES=(clang-format clang-tidy reuse)
# The whole-process fault runs: system calls traced, X windows driven and
# destroyed, and the D-Bus launcher that a desktop without a bus would run.
TEST_PACKAGES+=(strace xdotool dbus-x11)
# The install and package checks: validators, the package tools and X window
# inspection.
TEST_PACKAGES+=(desktop-file-utils appstream dpkg-dev file binutils x11-utils)
# Debian's own checks of the package: lintian, and hardening-check (devscripts).
TEST_PACKAGES+=(lintian devscripts)
# The Windows build: the mingw-w64 cross compilers with posix threads, and what
# building Debian's qt6-base source for Windows takes (dpkg-source unpacks it;
# Qt's own tools come from the native Qt above).
WINDOWS_BUILD_PACKAGES=(mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
                        dpkg-dev xz-utils perl googletest jq)
# The Windows checks: Wine to run what the cross build makes, the CJK face cut
# out of its collection for Qt's Windows font loader, and the clipboard and
# screenshots for driving the Windows program under Xvfb (xdotool above).
WINDOWS_TEST_PACKAGES=("${WINDOWS_BUILD_PACKAGES[@]}" wine64 xclip imagemagick python3-fonttools)
# The Debian 13 stage: the tool that makes its root, git to copy the
# checkout in, and ip for the loopback of its network namespace.
DEBIAN_ROOT_PACKAGES=(debootstrap git iproute2)
# The WebAssembly build of the arithmetic (the wasm preset): Debian's clang
# for wasm32-wasi with its linker, archiver, builtins and libc++, the WASI C
# library, GoogleTest's sources for its suite, node to run the module and
# that suite, and g++ for the native side of the comparison. The clang is
# the release's own: 14 on Debian 12, 19 on Debian 13 (argument: the
# release's major version, this machine's by default).
release_llvm() {
    local release=${1:-$(. /etc/os-release && echo "${VERSION_ID%%.*}")}
    if [ "$release" = 12 ]; then echo 14; else echo 19; fi
}
web_build_packages() {
    local llvm
    llvm=$(release_llvm "$@")
    echo "clang-$llvm lld-$llvm llvm-$llvm libc++-$llvm-dev-wasm32 libc++abi-$llvm-dev-wasm32" \
         "libclang-rt-$llvm-dev-wasm32 wasi-libc googletest nodejs g++ gzip"
}
read -r -a WEB_BUILD_PACKAGES <<<"$(web_build_packages)"
# The fuzz targets (the fuzz preset): clang with libFuzzer and the sanitizer
# runtimes, which come in a package named by clang's major version, the
# release's own as above (argument: the release's major version).
fuzz_packages() {
    echo "clang libclang-rt-$(release_llvm "$@")-dev"
}
# The web page's browser tests in three engines: Debian's chromium and its
# WebDriver, WebKitGTK's WebDriver (with its MiniBrowser, under Xvfb) and
# Firefox ESR (driven over WebDriver BiDi by the pinned puppeteer-core). npm
# (for the tests' pinned packages) comes with nodejs from some sources and
# as a package of its own from Debian's; scripts/lib/web-stage.sh installs
# it only where the npm command is missing.
WEB_TEST_PACKAGES=(chromium chromium-driver webkit2gtk-driver firefox-esr xvfb xauth)

# npm comes with nodejs from some sources and as a package of its own from
# Debian's: the package's name where the command is missing, else nothing
# (so: ensure_packages $(npm_package)).
npm_package() {
    command -v npm >/dev/null || echo npm
}
