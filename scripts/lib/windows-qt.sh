#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Builds the Qt that the Windows program ships with: Debian's own qt6-base
# source, the same release as the native qt6-base-dev, cross-compiled with the
# posix-thread mingw-w64 compilers into static libraries (Core, Gui, Widgets,
# Test; the windows, offscreen and minimal platform plugins; the GIF reader),
# so that the program is one file with Qt and the compiler's runtime inside.
#
# With no argument, the result lives outside the clone, in
#   ${XDG_CACHE_HOME:-~/.cache}/tollimar/qt-windows-<version>-<options hash>
# and is reused while it is complete: a folder without its completion record,
# or whose files no longer match the checksums recorded there, is removed and
# built again. A changed option set gets a folder (and a build folder) of its
# own, since Qt's configure keeps the feature cache of an earlier run.
#
# The source comes through `apt-get source` with a list directory of our own
# (deb-src entries for the archives the system already uses); nothing of the
# system's apt configuration or package lists changes.
#
# The same steps also run one at a time, for building Qt from a source tree
# that someone has changed (RELINKING.txt): the work folder holds the source
# in source/qt6-base-<version> and the build in build/, the layout of the
# cached build, so that an unchanged source gives the same libraries.
#
# Usage: scripts/lib/windows-qt.sh [--keep-build]
#          the cached Qt; prints its folder as the last line. With
#          --keep-build, a Qt built now leaves its work folder (source/ and
#          build/) in the cache until the relinking check has compiled its
#          one object there (scripts/lib/windows-relink-check.sh) or the
#          next build removes it
#        scripts/lib/windows-qt.sh --kept-build
#          prints that work folder, if the cached Qt's build left one; its
#          caller holds the cache's lock (qt-windows.lock beside the Qt)
#        scripts/lib/windows-qt.sh source WORK
#          Debian's source into WORK/source/; prints the source folder
#        scripts/lib/windows-qt.sh build WORK PREFIX
#          configures WORK's source afresh in WORK/build with the options of
#          the cached Qt, builds it and installs it into PREFIX, a new or
#          empty folder; prints PREFIX
#        scripts/lib/windows-qt.sh configure WORK PREFIX
#          only the fresh configure of WORK/build; prints the build folder
# TOLLIMAR_JOBS caps the build's parallel jobs (default: every core).
set -euo pipefail
# Folders on the command line are relative to where the script was called.
caller=$PWD
cd "$(dirname "$0")/../.."
repo=$PWD
source scripts/lib/build-slots.sh
source scripts/lib/build-parts.sh

source_package=qt6-base
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream_version=${source_version%%+*}
upstream_version=${upstream_version%%-*}
# The folder dpkg-source unpacks the source into: the version without its
# Debian revision.
source_folder=$source_package-${source_version%-*}

# Everything the program and its tests need, and nothing else (the ICO reader
# only for the tests of the icon; the zip does not ship it). Debian strips
# the Wacom headers from its source, so tablet events are off. Qt 6.4 is
# built without Direct2D; its windows plugin then still refers to the
# DirectWrite 3 font database that QtGui leaves out, so that is off too (the
# plugin's GDI font database is its default anyway). From Qt 6.8 on, the font
# code shared by the windows plugins needs DirectWrite's font file loader,
# which -no-direct2d takes away, so both stay at Qt's defaults there.
direct2d_options=(-no-direct2d -no-feature-directwrite3)
if dpkg --compare-versions "$upstream_version" ge 6.8; then
    direct2d_options=()
fi
# Static, with the compiler's runtime linked in and optimised for size; the
# prefix is found from the program's own place at run time instead of being
# written into it.
qt_options=(
    -release -static -static-runtime -optimize-size -feature-relocatable
    -xplatform win32-g++
    -qt-host-path /usr
    -nomake examples -nomake tests -nomake benchmarks
    -no-opengl -no-dbus -no-icu -no-vulkan "${direct2d_options[@]}"
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
    -no-feature-windeployqt -no-feature-androiddeployqt
    -no-feature-jpeg -no-feature-zstd
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre
    -gif
)
# Classes that neither the program nor its tests use, left out of Qt where a
# build with them left out has been seen to compile and to pass every suite
# under Wine: Qt 6.4 (Debian 12's). Graphics view, the item widgets and
# views beyond the plain ones, the dialogs, the docks, status bar and tool
# boxes, undo, the ODF, Markdown and PDF writers, the system tray, shared
# memory and semaphores, the command-line parser and the file system model
# and watcher. (The main window stays: Widgets' removed_api.cpp includes
# qtoolbar.h, which needs it, whatever the features.)
unused_features=()
if [ "${upstream_version%.*}" = 6.4 ]; then
    unused_features=(
        graphicsview mdiarea calendarwidget datetimeedit dial lcdnumber dockwidget toolbox
        statusbar columnview listwidget treewidget tablewidget undocommand undostack
        undogroup undoview textbrowser fontcombobox keysequenceedit colordialog fontdialog
        filedialog fscompleter wizard errormessage inputdialog progressdialog splashscreen
        systemtrayicon textodfwriter textmarkdownreader textmarkdownwriter pdf sharedmemory
        systemsemaphore commandlineparser filesystemmodel filesystemwatcher
    )
fi
qt_options+=("${unused_features[@]/#/-no-feature-}")

# The folders of Qt's build that nothing here links, neither built nor
# installed: the Windows Vista style (each executable names the plugins it
# links, cmake/QtPlugins.cmake), and the support libraries for Linux's
# framebuffer and input devices, which Qt makes on every system.
unused_parts=(src/plugins/styles/windowsvista src/platformsupport/devicediscovery
              src/platformsupport/fbconvenience)

# The toolchain decides the ABI of every library, so its settings (not its
# comments) belong to the key; so does the time the build takes its file
# times from (below), which decides bytes of the libraries, and what is left
# out of the build.
toolchain=$repo/cmake/mingw-w64.cmake
build_time="SOURCE_DATE_EPOCH from the source's debian/changelog"
key=$( { printf '%s\n' "$source_version" "${qt_options[@]}" "$build_time" "${unused_parts[@]}"
         grep -v '^[[:space:]]*#' "$toolchain"; } | sha256sum | cut -c1-12)

# What a usable Qt folder holds at the least.
required_files=(
    lib/libQt6Core.a lib/libQt6Gui.a lib/libQt6Widgets.a lib/libQt6Test.a
    plugins/platforms/libqwindows.a plugins/platforms/libqoffscreen.a
    plugins/platforms/libqminimal.a plugins/imageformats/libqgif.a plugins/imageformats/libqico.a
    lib/cmake/Qt6/qt.toolchain.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake
    lib/cmake/Qt6Test/Qt6TestConfig.cmake LICENSES/LGPL-3.0-only.txt LICENSES/GPL-3.0-only.txt
    mingw-w64.cmake attribution/compiled-files.txt
)

# Puts Debian's source into WORK/source/, through apt lists of WORK's own:
# deb-src entries for the archives that the system's deb entries name.
fetch_source() {
    local work=$1 f
    mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" \
             "$work/apt/cache/archives/partial" "$work/source"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
    done >"$work/apt/sources.list.d/system.list"
    local apt_private=(
        -o Dir::Etc::SourceList=/dev/null
        -o Dir::Etc::SourceParts="$work/apt/sources.list.d"
        -o Dir::State::Lists="$work/apt/lists"
        -o Dir::Cache="$work/apt/cache"
        -o APT::Sandbox::User="$(id -un)"
    )
    apt-get -qq "${apt_private[@]}" update
    if ! (cd "$work/source" && apt-get -qq "${apt_private[@]}" source "$source_package=$source_version" >/dev/null); then
        echo "FAIL: the archives in the system's apt sources no longer offer $source_package" \
             "$source_version, the version of the installed qt6-base-dev; upgrade it and run again" >&2
        return 1
    fi
    [ -d "$work/source/$source_folder" ] ||
        { echo "FAIL: apt-get source made no $work/source/$source_folder" >&2; return 1; }
}

# Configures WORK/source/<source folder> in a new WORK/build for PREFIX.
configure_qt() {
    local work=$1 prefix=$2
    local src=$work/source/$source_folder
    [ -f "$src/configure" ] || { echo "FAIL: no Qt source in $src (see: $0 source $work)" >&2; return 1; }
    # A build folder of an earlier run would keep its feature cache.
    rm -rf "$work/build" && mkdir -p "$prefix" "$work/build" &&
        cp "$toolchain" "$prefix/mingw-w64.cmake" || return 1
    # The work folder's path, which holds the key, stays out of the
    # libraries (file names in Qt's checks), and rcc writes the resources it
    # compiles in (the MIME database) with the source release's time instead
    # of the time the source was unpacked, so every build of this Qt has the
    # same bytes and so has the program linked with it.
    local path_map="-ffile-prefix-map=$work=/qt-build"
    (cd "$work/build" &&
         "$src/configure" -prefix "$prefix" "${qt_options[@]}" -- \
             -G Ninja \
             -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
             -DCMAKE_C_FLAGS="$path_map" -DCMAKE_CXX_FLAGS="$path_map" \
             -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
}

# Configures, builds and installs WORK's source into PREFIX, with beside it
# the licences, the note of the source and options (SOURCE.txt) and what the
# notices are made from. Its log is WORK/build.log.
build_qt() {
    local work=$1 prefix=$2
    local src=$work/source/$source_folder log=$work/build.log
    [ -f "$src/debian/changelog" ] || { echo "FAIL: no Qt source in $src (see: $0 source $work)" >&2; return 1; }
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)
    export SOURCE_DATE_EPOCH
    echo "windows Qt: configure and build (log: $log)" >&2
    if ! (configure_qt "$work" "$prefix" &&
          mapfile -t targets < <(default_targets_but "$work/build" "${unused_parts[@]}") &&
          [ ${#targets[@]} -gt 0 ] &&
          build_in_slot "$work/build" -j "${TOLLIMAR_JOBS:-$(nproc)}" --target "${targets[@]}" &&
          install_all_but "$work/build" "${unused_parts[@]}") >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "FAIL: the Windows Qt did not build" >&2
        return 1
    fi

    # The licences that the zip carries, and the exact source and options.
    mkdir -p "$prefix/LICENSES"
    cp "$src/LICENSES/"*.txt "$prefix/LICENSES/"
    {
        echo "Qt $upstream_version for Windows (x86_64, mingw-w64 posix threads), static."
        echo "Source: the Debian source package $source_package, version $source_version"
        echo "  (apt-get source $source_package=$source_version)."
        echo "Configured with:"
        echo "  configure -prefix <folder> ${qt_options[*]}"
        echo "  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE=mingw-w64.cmake -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake"
        echo "  -DCMAKE_C_FLAGS=-ffile-prefix-map=<build folder>=/qt-build (and the same CMAKE_CXX_FLAGS),"
        echo "  with SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH (the time of the source's debian/changelog)"
        echo "then built and installed with cmake --build and cmake --install, without the"
        echo "folders that the program does not link: ${unused_parts[*]}. The toolchain"
        echo "file mingw-w64.cmake (Debian packages mingw-w64, g++-mingw-w64-x86-64-posix) sets:"
        grep -v '^[[:space:]]*#' "$toolchain" | grep -v '^[[:space:]]*$' | sed 's/^/  /'
    } >"$prefix/SOURCE.txt"

    # What the notices beside the program are made from: Qt's attribution
    # records for code it bundles, the licence files they name, and the
    # source files that went into each part of Qt (from the build's
    # dependency records, as "<part> <path in the source>"), so that the
    # notices name what was built.
    local attribution=$prefix/attribution record_file dir licence f
    mkdir -p "$attribution"
    (cd "$src" && find . -name qt_attribution.json -not -path './tests/*' -not -path './examples/*' | sort) |
    while read -r record_file; do
        dir=$(dirname "$record_file")
        (cd "$src" && cp --parents "$record_file" "$attribution/")
        # Some records break their texts over lines inside the strings.
        tr '\000-\037' ' ' <"$src/$record_file" |
        jq -r 'if type == "array" then .[] else . end | (.LicenseFile // empty), (.LicenseFiles // [] | .[])' |
        while read -r licence; do
            licence=$(realpath -m --relative-to="$src" "$src/$dir/$licence")
            if [ -f "$src/$licence" ]; then
                (cd "$src" && cp --parents "$licence" "$attribution/")
            fi
        done
    done
    ninja -C "$work/build" -t deps |
        awk -v build="$work/build/" '
            /^[^ \t]/ { part = ""; if (match($0, /CMakeFiles\/[^\/]+\.dir\//)) part = substr($0, RSTART + 11, RLENGTH - 16); next }
            part != "" && NF { p = $1; if (p !~ /^\//) p = build p; print part "\t" p }' |
        sort -u >"$work/deps.tsv"
    cut -f2 "$work/deps.tsv" | xargs -d '\n' realpath -m --relative-to="$src" >"$work/deps-relative.txt"
    paste <(cut -f1 "$work/deps.tsv") "$work/deps-relative.txt" | awk -F'\t' '$2 !~ /^\.\./ { print $1 " " $2 }' |
        sort -u >"$attribution/compiled-files.txt"
    [ -s "$attribution/compiled-files.txt" ] || { echo "FAIL: no dependency records in the Qt build" >&2; return 1; }

    for f in "${required_files[@]}"; do
        [ -f "$prefix/$f" ] || { echo "FAIL: the Windows Qt lacks $f" >&2; return 1; }
    done
}

# A folder given on the command line, as an absolute path (the configure
# line and the path map need one).
absolute() {
    (cd "$caller" && realpath -m "$1")
}

case ${1:-} in
    source)
        [ $# -eq 2 ] || { echo "usage: $0 source WORK" >&2; exit 2; }
        work=$(absolute "$2")
        echo "windows Qt: fetching $source_package $source_version into $work/source" >&2
        fetch_source "$work"
        echo "$work/source/$source_folder"
        exit 0 ;;
    build | configure)
        [ $# -eq 3 ] || { echo "usage: $0 $1 WORK PREFIX" >&2; exit 2; }
        work=$(absolute "$2")
        prefix=$(absolute "$3")
        # Whatever an earlier install left in the folder would stay beside
        # the new one.
        if [ -n "$(ls -A "$prefix" 2>/dev/null)" ]; then
            echo "FAIL: $prefix is not empty; remove it or name a new folder" >&2
            exit 1
        fi
        if [ "$1" = configure ]; then
            configure_qt "$work" "$prefix" >&2
            echo "$work/build"
            exit 0
        fi
        trap '[ $? -eq 0 ] || echo "FAIL: $prefix is incomplete" >&2' EXIT
        build_qt "$work" "$prefix"
        echo "windows Qt: ready, $(du -sh "$prefix" | cut -f1)" >&2
        echo "$prefix"
        exit 0 ;;
    "" | --keep-build | --kept-build) ;;
    *) echo "usage: $0 [--keep-build | --kept-build | source WORK | build WORK PREFIX | configure WORK PREFIX]" >&2
       exit 2 ;;
esac

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tollimar
prefix=$cache_root/qt-windows-$upstream_version-$key
record=$prefix/tollimar-qt-complete
mkdir -p "$cache_root"

is_complete() {
    [ -f "$record" ] || return 1
    local f
    for f in "${required_files[@]}"; do
        [ -f "$prefix/$f" ] || return 1
    done
    (cd "$prefix" && sed -n '/^# checksums$/,$p' "$record" | tail -n +2 |
        sha256sum --check --quiet --strict >/dev/null 2>&1)
}

work=$cache_root/qt-windows-build-$key
if [ "${1:-}" = --kept-build ]; then
    if [ -f "$work/kept-for" ] && [ "$(cat "$work/kept-for")" = "$prefix" ] &&
       [ -f "$work/build/build.ninja" ] && is_complete; then
        echo "$work"
    fi
    exit 0
fi

# Two runs at once wait for each other instead of building the same folder.
exec 9>"$cache_root/qt-windows.lock"
flock 9

if is_complete; then
    echo "windows Qt: reusing $prefix" >&2
    echo "$prefix"
    exit 0
fi

echo "windows Qt: building $source_package $source_version into $prefix" >&2
rm -rf "$prefix"
# Under the lock, any build folder is what an interrupted run left behind.
rm -rf "$cache_root"/qt-windows-build-*
trap '[ $? -eq 0 ] || { echo "FAIL: the partial folder is removed" >&2; rm -rf "$prefix"; }' EXIT
fetch_source "$work"
build_qt "$work" "$prefix"
{
    echo "source $source_package $source_version"
    echo "options ${qt_options[*]}"
    echo "# checksums"
    (cd "$prefix" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
} >"$work/record"
mv "$work/record" "$record"
if [ "${1:-}" = --keep-build ]; then
    echo "$prefix" >"$work/kept-for"
    echo "windows Qt: its build folder is kept in $work" >&2
else
    rm -rf "$work"
fi
echo "windows Qt: ready, $(du -sh "$prefix" | cut -f1)" >&2
echo "$prefix"
