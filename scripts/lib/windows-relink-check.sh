#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Proves what RELINKING.txt promises, with the very command it gives
# (scripts/windows-relink), without building Qt again, in a copy of the
# sources at another path (the files git knows of, committed or not, with
# fresh file times, built without SOURCE_DATE_EPOCH):
# - against an unchanged copy of the cached Qt at another path, it is the
#   zip's tollimar.exe, byte for byte, with the zip's texts beside it, and
#   holds no folder of either checkout: the same commit gives the same
#   program wherever it is built, and the route gives the shipped one;
# - against a copy whose libQt6Widgets.a holds one object compiled again
#   from a changed source (QWidget::setWindowTitle appends " (relinked)" to
#   every title), the new tollimar.exe carries the change and still imports
#   Windows' own DLLs only.
# The two links run one after the other in the same copy, so a relink that
# kept anything of the build before it fails the second.
#
# The changed object is made with Qt's own build rules: only the commands
# that this one object needs run from the rules of the build folder that
# made the cached Qt, when scripts/lib/windows-qt.sh --keep-build has just
# kept it; otherwise from Debian's source configured afresh by
# windows-qt.sh with the options of the cached Qt (then Widgets' moc and its
# precompiled header first). The unchanged source must first give the very
# object inside the cached library, or the rules are not the ones that
# built it. The changed object is cached beside the Qt, so it is made once
# per Qt.
# Usage: scripts/lib/windows-relink-check.sh ZIP
#        scripts/lib/windows-relink-check.sh --prepare   (only the changed object)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/build-elsewhere.sh
case ${1:?usage: $0 ZIP | --prepare} in
    --prepare) zip= ;;
    *) zip=$(realpath "$1") ;;
esac
repo=$PWD
qt=$(bash scripts/lib/windows-qt.sh | tail -n1)

marker=" (relinked)"
object=qwidget.cpp.obj
object_rule=src/widgets/CMakeFiles/Widgets.dir/kernel/$object
source_file=src/widgets/kernel/qwidget.cpp

work=$(mktemp -d /tmp/tollimar-relink.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The change: the title a widget is given, with the marker after it.
change_qt_source() {
    local file=$1
    sed -i -e 's/^void QWidget::setWindowTitle(const QString &title)$/void QWidget::setWindowTitle(const QString \&titleGiven)/' \
           -e '/^void QWidget::setWindowTitle(const QString &titleGiven)$/{n;a\
    const QString title = titleGiven + QStringLiteral("'"$marker"'");
}' "$file"
    grep -q "titleGiven + QStringLiteral(\"$marker\")" "$file" ||
        { echo "FAIL: QWidget::setWindowTitle is no longer where $file had it" >&2; return 1; }
}

# Runs the commands of one rule of Qt's build, without the rules it depends
# on (which would build the whole of Core and Gui first).
run_rule() {
    local build=$1 rule=$2
    ninja -C "$build" -t query "$rule" >/dev/null 2>&1 || return 0
    (cd "$build" && bash -c "$(ninja -t commands "$rule" | tail -n1)")
}

compile_object() {
    local build=$1
    rm -f "$build/$object_rule"
    run_rule "$build" "$object_rule"
    [ -f "$build/$object_rule" ] || { echo "FAIL: Qt's build made no $object_rule" >&2; return 1; }
}

# Debian's source, fetched and configured afresh with the cached Qt's
# options in WORK (source/ and build/), and what the object needs built.
configure_qt_anew() {
    local qt_work=$1 build
    # Called as RELINKING.txt calls it, with folders relative to the caller's.
    (cd "$(dirname "$qt_work")" && bash "$repo/scripts/lib/windows-qt.sh" source "$(basename "$qt_work")") \
        >/dev/null 2>"$work/source.log" || { cat "$work/source.log" >&2; return 1; }
    build=$(cd "$(dirname "$qt_work")" &&
            bash "$repo/scripts/lib/windows-qt.sh" configure "$(basename "$qt_work")" qt-prefix \
                2>"$work/configure.log" | tail -n1) ||
        { tail -n 40 "$work/configure.log" >&2; return 1; }
    [ "$build" = "$qt_work/build" ] ||
        { echo "FAIL: windows-qt.sh configured $build, not $qt_work/build" >&2; return 1; }
    local rule
    # Qt 6.5 and later make the headers' include folder at build time.
    for rule in Core_sync_headers Gui_sync_headers Widgets_sync_headers; do
        if ninja -C "$build" -t query "$rule" >/dev/null 2>&1; then
            ninja -C "$build" "$rule" >/dev/null
        fi
    done
    run_rule "$build" src/widgets/Widgets_autogen >/dev/null
    run_rule "$build" src/widgets/CMakeFiles/Widgets.dir/cmake_pch.hxx.gch
}

# Makes the changed object into INTO, in the Qt work folder QT_WORK (with
# source/ and build/): the one that built the cached Qt, or a new one.
make_changed_object() {
    local into=$1 qt_work=$2
    local build=$qt_work/build src
    src=$(find "$qt_work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    compile_object "$build"
    (cd "$work" && x86_64-w64-mingw32-ar x "$qt/lib/libQt6Widgets.a" "$object")
    if ! cmp -s "$build/$object_rule" "$work/$object"; then
        echo "FAIL: Qt's unchanged $source_file, compiled with the recorded options, is not the" \
             "$object inside $qt/lib/libQt6Widgets.a" >&2
        return 1
    fi
    change_qt_source "$src/$source_file"
    compile_object "$build"
    cp "$build/$object_rule" "$into"
}

# The changed object, cached per Qt folder and per version of this script.
# The Qt build folder that windows-qt.sh kept is used, or removed once the
# object is cached, under windows-qt.sh's lock, which keeps another run's
# from removing it meanwhile.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tollimar/qt-windows-relink-$(
    { basename "$qt"; cat "$0"; } | sha256sum | cut -c1-12)
exec 9>"$(dirname "$qt")/qt-windows.lock"
flock 9
kept=$(bash scripts/lib/windows-qt.sh --kept-build)
if ! (cd "$cache" 2>/dev/null && sha256sum --check --quiet --strict checksum >/dev/null 2>&1); then
    rm -rf "$cache"
    mkdir -p "$work/changed"
    if [ -n "$kept" ]; then
        echo "== windows relink: compiling Qt's $source_file, changed, in the build folder of $qt" >&2
        trap 'rm -rf "$work" "$kept"' EXIT
        make_changed_object "$work/changed/$object" "$kept"
    else
        echo "== windows relink: compiling Qt's $source_file, changed, with the options of $qt" >&2
        configure_qt_anew "$work/qt"
        make_changed_object "$work/changed/$object" "$work/qt"
    fi
    (cd "$work/changed" && sha256sum "$object" >checksum)
    mkdir -p "$(dirname "$cache")"
    mv "$work/changed" "$cache"
fi
[ -z "$kept" ] || rm -rf "$kept"
flock -u 9
[ -n "$zip" ] || { echo "windows relink: the changed $object is ready in $cache"; exit 0; }

# Two copies of the cached Qt, neither at its path: one changed, one not.
# (Their contents are copied, so that a cache folder reached through a link
# is copied too, not the link, and never changed.)
mkdir "$work/qt-changed" "$work/qt-unchanged"
cp -a "$qt/." "$work/qt-changed/"
cp -a "$qt/." "$work/qt-unchanged/"
members=$(x86_64-w64-mingw32-ar t "$work/qt-changed/lib/libQt6Widgets.a")
cp "$cache/$object" "$work/$object"
(cd "$work" && x86_64-w64-mingw32-ar rs qt-changed/lib/libQt6Widgets.a "$object")
if [ "$(x86_64-w64-mingw32-ar t "$work/qt-changed/lib/libQt6Widgets.a")" != "$members" ]; then
    echo "FAIL: the changed $object was added to libQt6Widgets.a instead of replacing its own" >&2
    exit 1
fi

# The marker as the exe holds a QStringLiteral: UTF-16, little-endian. (grep
# reads to the end: with -q, strings could die of a closed pipe.)
holds_marker() {
    LC_ALL=C strings -a -el "$1" | grep -F "$marker" >/dev/null
}
# Runs scripts/windows-relink in the copy against the Qt in QT_PREFIX and
# prints the new program's path. The copy has no git of its own: the texts
# name the commit of this checkout, whose files it holds.
relink() {
    local qt_prefix=$1 log=$2
    (cd "$copy" && GIT_DIR=$repo/.git scripts/windows-relink "$qt_prefix" 2>"$log") | tail -n1 | cut -d' ' -f3- || {
        tail -n 40 "$log" >&2
        echo "FAIL: scripts/windows-relink $qt_prefix failed" >&2
        return 1
    }
}

mkdir -p "$work/shipped"
(cd "$work/shipped" && cmake -E tar xf "$zip")
shipped=$(find "$work/shipped" -name tollimar.exe)
# The zip's text gives the commands run here, word for word.
for command in "tollimar/scripts/lib/windows-qt.sh build qt ~/qt-changed" \
               "tollimar/scripts/windows-relink ~/qt-changed"; do
    if ! sed 's/^ *//' "$(dirname "$shipped")/RELINKING.txt" | grep -xF -- "$command" >/dev/null; then
        echo "FAIL: the zip's RELINKING.txt does not give the command $command" >&2
        exit 1
    fi
done
if holds_marker "$shipped"; then
    echo "FAIL: the zip's tollimar.exe already holds \"$marker\"" >&2
    exit 1
fi

unset SOURCE_DATE_EPOCH
copy=$work/elsewhere/tollimar
copy_sources "$copy"
start=$(date +%s)
unchanged_exe=$(relink "$work/qt-unchanged" "$work/relink-unchanged.log")
if ! same_folders "$(dirname "$shipped")" "$(dirname "$unchanged_exe")" "$repo" "$copy"; then
    echo "FAIL: tollimar.exe and its texts, linked again elsewhere against an unchanged copy of" \
         "its Qt, are not the zip's" >&2
    exit 1
fi
echo "linked again at another path against an unchanged copy of its Qt in $(($(date +%s) - start)) s:" \
     "the zip's tollimar.exe and texts, byte for byte, SHA-256 $(sha256sum "$shipped" | cut -d' ' -f1)"

start=$(date +%s)
changed_exe=$(relink "$work/qt-changed" "$work/relink-changed.log")
if ! holds_marker "$changed_exe"; then
    echo "FAIL: tollimar.exe linked against the changed Qt does not hold \"$marker\":" \
         "it was linked with another Qt, or kept an earlier program" >&2
    exit 1
fi
bash scripts/lib/windows-imports.sh "$changed_exe"
echo "linked against the changed Qt in $(($(date +%s) - start)) s: SHA-256" \
     "$(sha256sum "$changed_exe" | cut -d' ' -f1), titles end in \"$marker\""
