#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Writes the notices of everything inside tollimar.exe that is neither this
# program nor Qt itself:
# - the code that Qt bundles, for every attribution record of the Qt source
#   whose files went into the Qt parts that the program links (the records,
#   their licence files and the list of compiled files are what
#   scripts/lib/windows-qt.sh keeps beside its Qt);
# - the compiler's runtime: libstdc++ and libgcc under the GCC Runtime
#   Library Exception, and the mingw-w64 runtime with winpthreads, from the
#   copyright files of the Debian packages that provide them.
# Usage: make-notices.sh QT_FOLDER OUTPUT QT_PART...
# (QT_PART: the build targets of Qt that the program links, such as Core or
# QWindowsIntegrationPlugin; the bundled libraries that Qt builds as parts of
# their own, Bundled*, and its entry point come with them.)
set -euo pipefail
export LC_ALL=C
qt=$1
output=$2
shift 2
attribution=$qt/attribution
gcc_copyright=/usr/share/doc/gcc-mingw-w64-base/copyright
mingw_copyright=/usr/share/doc/mingw-w64-x86-64-dev/copyright

fail() {
    echo "make-notices: $*" >&2
    exit 1
}
for file in "$attribution/compiled-files.txt" "$gcc_copyright" "$mingw_copyright"; do
    [ -f "$file" ] || fail "$file is missing"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The source files (and headers) that went into the program's parts of Qt.
awk -v parts="$*" '
    BEGIN { n = split(parts, list, " "); for (i = 1; i <= n; i++) wanted[list[i]] = 1 }
    ($1 in wanted) || $1 ~ /^Bundled/ || $1 ~ /^EntryPoint/ { print $2 }' \
    "$attribution/compiled-files.txt" | sort -u >"$work/compiled"
[ -s "$work/compiled" ] || fail "no compiled files recorded for the parts $*"

# Some records break their texts over lines inside strings, which strict
# JSON forbids; Perl's JSON::PP reads them in its loose mode.
strict_json() {
    perl -MJSON::PP -0777 -e \
        'my $j = JSON::PP->new->loose->canonical; my $d = $j->decode(<STDIN>);
         print $j->encode(ref $d eq "ARRAY" ? $d : [$d])' <"$1"
}

# Whether any compiled file is one of the given paths or lies below one.
covers() {
    printf '%s\n' "$@" |
        awk 'NR == FNR { path[$0] = 1; next }
             { for (p in path) if ($0 == p || index($0, p "/") == 1) { found = 1; exit } }
             END { exit !found }' - "$work/compiled"
}

notice() {
    printf '%s\n' "------------------------------------------------------------------------" "$@"
}

qt_records=0
{
    echo "Notices for the code inside tollimar.exe besides the program and Qt"
    echo
    echo "tollimar.exe is one file: the program (LICENSE.txt), Qt (Qt-LICENSE-LGPL-3.0.txt,"
    echo "Qt-LICENSE-GPL-3.0.txt, Qt-SOURCE.txt), and the code below, each under its own"
    echo "licence. This file is generated from the sources the program was built from."
    echo
    echo "========================================================================"
    echo "Code that Qt bundles, as built into this program"
    echo "========================================================================"
    while IFS= read -r record_file; do
        dir=$(dirname "$record_file")
        strict_json "$attribution/$record_file" >"$work/record.json"
        count=$(jq length "$work/record.json")
        for ((i = 0; i < count; i++)); do
            jq ".[$i]" "$work/record.json" >"$work/entry.json"
            # An entry names its files, or one path (default: its folder).
            base=$(jq -r '.Path // "."' "$work/entry.json")
            base=$(realpath -m --relative-to=. "$dir/$base")
            mapfile -t paths < <(jq -r '.Files // empty | if type == "array" then .[] else split(" ")[] end' \
                                     "$work/entry.json" | grep -v '^$' |
                                 while read -r f; do realpath -m --relative-to=. "$base/$f"; done)
            [ ${#paths[@]} -gt 0 ] || paths=("$base")
            covers "${paths[@]}" || continue
            qt_records=$((qt_records + 1))
            echo
            notice "$(jq -r '[.Name, .Version // empty] | join(" ")' "$work/entry.json")"
            jq -r '(.Homepage // empty), "In Qt: " + (.QtUsage // "used in Qt."), "Licence: " + .License +
                   (if .LicenseId then " (" + .LicenseId + ")" else "" end), "",
                   (.Copyright // empty | if type == "array" then .[] else . end)' "$work/entry.json" |
                sed 's/^[[:space:]]*//'
            jq -r '(.LicenseFile // empty), (.LicenseFiles // [] | .[])' "$work/entry.json" |
            while IFS= read -r licence; do
                licence=$(realpath -m --relative-to=. "$dir/$licence")
                [ -f "$attribution/$licence" ] || fail "$licence, named in $record_file, was not kept"
                echo
                tr -d '\r' <"$attribution/$licence"
            done
        done
    done < <(cd "$attribution" && find . -name qt_attribution.json -printf '%P\n' | sort)
    [ "$qt_records" -gt 0 ] || fail "no attribution record of Qt matches what was built"

    echo
    echo "========================================================================"
    echo "The compiler's runtime: libstdc++ and libgcc (GCC)"
    echo "========================================================================"
    echo "From $gcc_copyright (Debian package gcc-mingw-w64-base)."
    echo "The GNU General Public License version 3 is in Qt-LICENSE-GPL-3.0.txt."
    echo
    sed -n '/^GCC is Copyright/,/^license in .*GPL-3/p' "$gcc_copyright"
    echo
    sed -n '/^The following runtime libraries are licensed/,/^ - libvtv/p' "$gcc_copyright"
    echo
    sed -n '/^GCC RUNTIME LIBRARY EXCEPTION/,/^requirements of the license of GCC/p' "$gcc_copyright"

    echo
    echo "========================================================================"
    echo "The mingw-w64 runtime and winpthreads"
    echo "========================================================================"
    echo "From $mingw_copyright (Debian package mingw-w64-x86-64-dev):"
    echo "the parts for its C runtime and winpthreads, which are linked in, and"
    echo "the licences they name."
    # Paragraphs of the machine-readable copyright file, blank-line separated:
    # the files that end up in a program (everything but the headers, the
    # tools, the tests and Debian's packaging), then the stand-alone licence
    # paragraphs that those name.
    awk '
        BEGIN { RS = ""; FS = "\n" }
        {
            files = ""; licence = ""
            for (i = 1; i <= NF; i++) {
                if ($i ~ /^Files:/) { files = $i; for (j = i + 1; j <= NF && $j ~ /^[ \t]/; j++) files = files " " $j }
                if ($i ~ /^License:/) { licence = $i; sub(/^License:[ \t]*/, "", licence) }
            }
            if (files == "") { if (licence != "") { standalone[licence] = $0; order[++count] = licence }; next }
            if (files ~ /Files:[ \t]*\*$/ || (files ~ /mingw-w64-(crt|libraries\/winpthreads)\// && files !~ /tests_pthread/)) {
                print $0 "\n"
                n = split(licence, names, / and | or /)
                for (k = 1; k <= n; k++) named[names[k]] = 1
            }
        }
        END { for (k = 1; k <= count; k++) if (order[k] in named) print standalone[order[k]] "\n" }' "$mingw_copyright" |
        sed 's/^ \.$//'
} >"$output.tmp"
mv "$output.tmp" "$output"
echo "make-notices: $qt_records records of Qt's bundled code, the GCC and mingw-w64 runtimes" >&2
