#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Proves what RELINKING.txt promises, with the very command it gives
# (scripts/windows-relink), without building Qt again:
# - against a copy of the cached Qt whose libQt6Widgets.a holds one object
#   compiled again from a changed source (QWidget::setWindowTitle appends
#   " (relinked)" to every title), the new tollimar.exe carries the change
#   and still imports Windows' own DLLs only;
# - against an unchanged copy at another path, it is the zip's tollimar.exe,
#   byte for byte, and the folder beside it holds the zip's texts.
# The two links run one after the other in the same checkout, so a relink
# that kept anything of the build before it fails one of them.
#
# The changed object is made with Qt's own build rules: Debian's source
# configured afresh by scripts/lib/windows-qt.sh with the options of the
# cached Qt, and only the commands that this one object needs run from the
# build's rules (Widgets' moc, its precompiled header, the object itself).
# The unchanged source must first give the very object inside the cached
# library, or the rules are not the ones that built it. The changed object is
# cached beside the Qt, so the source is fetched and configured once per Qt.
# Usage: scripts/lib/windows-relink-check.sh ZIP
set -euo pipefail
cd "$(dirname "$0")/../.."
zip=$(realpath "$1")
repo=$PWD
qt=$(bash scripts/lib/windows-qt.sh | tail -n1)

marker=" (relinked)"
object=qwidget.cpp.obj
object_rule=src/widgets/CMakeFiles/Widgets.dir/kernel/$object
source_file=src/widgets/kernel/qwidget.cpp

work=$(mktemp -d /tmp/tollimar-relink.XXXXXX)
trap 'rm -rf "$work" "$repo/build/windows-relink"' EXIT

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

make_changed_object() {
    local into=$1 qt_work=$work/qt
    # Called as RELINKING.txt calls it, with folders relative to the caller's.
    (cd "$work" && bash "$repo/scripts/lib/windows-qt.sh" source qt) >/dev/null 2>"$work/source.log" ||
        { cat "$work/source.log" >&2; return 1; }
    local build src
    build=$(cd "$work" && bash "$repo/scripts/lib/windows-qt.sh" configure qt qt-prefix 2>"$work/configure.log" | tail -n1) ||
        { tail -n 40 "$work/configure.log" >&2; return 1; }
    [ "$build" = "$qt_work/build" ] ||
        { echo "FAIL: windows-qt.sh configured $build, not $qt_work/build" >&2; return 1; }
    src=$(find "$qt_work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    local rule
    # Qt 6.5 and later make the headers' include folder at build time.
    for rule in Core_sync_headers Gui_sync_headers Widgets_sync_headers; do
        if ninja -C "$build" -t query "$rule" >/dev/null 2>&1; then
            ninja -C "$build" "$rule" >/dev/null
        fi
    done
    run_rule "$build" src/widgets/Widgets_autogen >/dev/null
    run_rule "$build" src/widgets/CMakeFiles/Widgets.dir/cmake_pch.hxx.gch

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
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tollimar/qt-windows-relink-$(
    { basename "$qt"; cat "$0"; } | sha256sum | cut -c1-12)
if ! (cd "$cache" 2>/dev/null && sha256sum --check --quiet --strict checksum >/dev/null 2>&1); then
    echo "== windows relink: compiling Qt's $source_file, changed, with the options of $qt" >&2
    rm -rf "$cache"
    mkdir -p "$work/changed"
    make_changed_object "$work/changed/$object"
    (cd "$work/changed" && sha256sum "$object" >checksum)
    mkdir -p "$(dirname "$cache")"
    mv "$work/changed" "$cache"
fi

# Two copies of the cached Qt, neither at its path: one changed, one not.
cp -a "$qt" "$work/qt-changed"
cp -a "$qt" "$work/qt-unchanged"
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
relink() {
    local qt_prefix=$1 log=$2
    scripts/windows-relink "$qt_prefix" 2>"$log" | tail -n1 | cut -d' ' -f3- || {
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

start=$(date +%s)
changed_exe=$(relink "$work/qt-changed" "$work/relink-changed.log")
if ! holds_marker "$changed_exe"; then
    echo "FAIL: tollimar.exe linked against the changed Qt does not hold \"$marker\":" \
         "it was linked with another Qt, or kept an earlier program" >&2
    exit 1
fi
bash scripts/lib/windows-imports.sh "$changed_exe"
echo "linked against the changed Qt: SHA-256 $(sha256sum "$changed_exe" | cut -d' ' -f1), titles end in \"$marker\""

unchanged_exe=$(relink "$work/qt-unchanged" "$work/relink-unchanged.log")
if ! cmp -s "$unchanged_exe" "$shipped"; then
    echo "FAIL: tollimar.exe linked again against an unchanged copy of its Qt differs from the zip's:" >&2
    cmp -l "$unchanged_exe" "$shipped" | head -n 10 >&2 || true
    exit 1
fi
if ! diff -r "$(dirname "$unchanged_exe")" "$(dirname "$shipped")" >&2; then
    echo "FAIL: the relinked folder's texts differ from the zip's" >&2
    exit 1
fi
echo "linked against an unchanged copy of its Qt: the zip's tollimar.exe and texts, byte for byte" \
     "(both links: $(($(date +%s) - start)) s)"
