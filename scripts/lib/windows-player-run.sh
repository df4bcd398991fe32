#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# The Windows zip run the way a player runs it, under Wine on the X display
# in DISPLAY and in the Wine prefix in WINEPREFIX (scripts/lib/windows-wine.sh
# makes both): unpacked into a folder whose path holds Chinese characters and
# a blank, started from there with nothing of the build tree on its path, and
# driven with real X key and mouse events; then tollimar.exe alone in an
# empty folder beside it, the same way, and once more at 144 DPI, where the
# main window must be 1.5 times as large with every caption whole.
# Usage: scripts/lib/windows-player-run.sh ZIP FOLDER SCRATCH IDENTITY PLACES
# (IDENTITY: identity.sh of the Windows build tree; PLACES: what the Windows
# build's window-places writes, tools/places/WindowPlaces.cpp)
set -euo pipefail
zip=$1
folder=$2
scratch=$3
# skin_file and title, as the build configured them.
source "$4"
# Where the main window's table puts its controls, and what the recovery-time
# calculation reads from the player and writes.
source "$5"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
skin_ground="#EEF1F6"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The control of the main window that runs each handler pressed here.
for handler in CalculateRecoveryTime OpenAuthorWindow ExitProgram; do
    [ -n "${MainWindow_runs[$handler]:-}" ] || fail "no control of the main window runs $handler ($5)"
done
calculate=${MainWindow_runs[CalculateRecoveryTime]}
author=${MainWindow_runs[OpenAuthorWindow]}
exit_control=${MainWindow_runs[ExitProgram]}
exit_caption=${MainWindow_caption[$exit_control]:-$exit_control}
# The two texts of the worked example go into the calculation's inputs in
# turn; the hours are the last field it writes.
[ ${#CalculateRecoveryTime_inputs[@]} -gt 0 ] || fail "CalculateRecoveryTime reads no input ($5)"
hours=${CalculateRecoveryTime_writes[-1]}

mkdir -p "$folder"
cmake -E chdir "$folder" cmake -E tar xf "$zip"
program_dir=$(find "$folder" -mindepth 2 -maxdepth 2 -name tollimar.exe -printf '%h\n')
[ -n "$program_dir" ] || fail "the zip holds no tollimar.exe one folder down"
echo "unpacked into $program_dir: $(ls "$program_dir" | tr '\n' ' ')"
exe_windows=$("$wine" winepath -w "$program_dir/tollimar.exe" | tr -d '\r')
case $exe_windows in
    'C:\'*' '*) ;;
    *) fail "the program would start from $exe_windows, not from a folder of drive C: with a blank" ;;
esac

# The licences, the notices, the note of Qt's source and how to link the
# program again with a changed Qt travel with the program.
for file in LICENSE.txt Qt-LICENSE-LGPL-3.0.txt Qt-LICENSE-GPL-3.0.txt Qt-SOURCE.txt NOTICES.txt RELINKING.txt; do
    [ -s "$program_dir/$file" ] || fail "the zip has no $file"
done
grep -q 'Debian source package qt6-base' "$program_dir/Qt-SOURCE.txt" ||
    fail "Qt-SOURCE.txt does not name Qt's source package"
# The notices cover the compiler's runtime and the libraries that Qt's
# configure line builds in (-qt-pcre, -qt-freetype, -qt-harfbuzz, -qt-libpng,
# -qt-zlib), each with its licence text.
for notice in "GCC RUNTIME LIBRARY EXCEPTION" "Files: mingw-w64-libraries/winpthreads/*" \
              "PCRE2 10" "Freetype 2 2" "HarfBuzz-NG" "LibPNG" "Data Compression Library (zlib)"; do
    grep -qF "$notice" "$program_dir/NOTICES.txt" || fail "NOTICES.txt lacks \"$notice\""
done

# One file: the program is the only binary, and it carries no debug sections.
binaries=$(find "$program_dir" -type f \( -iname '*.dll' -o -iname '*.exe' \) -printf '%P\n')
[ "$binaries" = tollimar.exe ] || fail "the zip holds binaries besides tollimar.exe: $(echo $binaries)"
if x86_64-w64-mingw32-objdump -h "$program_dir/tollimar.exe" | grep -q '\.debug_'; then
    fail "tollimar.exe in the zip is not stripped"
fi

# Waits up to $2 seconds for a window named exactly $1; prints its id.
wait_for_window() {
    local id
    for _ in $(seq $(($2 * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The window's position on the screen and its size: X Y W H.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# A real pointer click at a point of a window's client area.
click_at() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    xdotool mousemove --sync $((x + $2)) $((y + $3)) click 1
}

# A real click in the middle of a control of the main window, where its
# table puts it.
click_control() {
    local x y
    read -r x y <<<"${MainWindow_centre[$1]}"
    click_at "$main" "$x" "$y"
}

shot() {
    import -window root "$1"
}

# The share of a window's pixels (0..1) in one colour, from a screenshot.
colour_share() {
    local x y w h
    read -r x y w h < <(geometry "$2")
    convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -fill black +opaque "$3" \
        -fill white -opaque "$3" -colorspace gray -format '%[fx:mean]' info:
}

# Starts the program at the Windows path $1 from the scratch folder, with
# nothing of the build tree on its path; waits for its titled main window,
# whose id it leaves in `main`, and the process in `program_pid`.
start_program() {
    echo "-- start $1"
    local begin
    begin=$(date +%s%N)
    (cd "$scratch" && exec env -u WINEPATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM "$wine" "$1") \
        >"$scratch/program.log" 2>&1 &
    program_pid=$!
    main=$(wait_for_window "$title" 60) || fail "no window titled \"$title\" within 60 s"
    echo "window \"$title\" after $((($(date +%s%N) - begin) / 1000000)) ms"
    sleep 1
}

# Clicks the exit button at the client point $1,$2 of the main window: the program ends
# with exit code 0, and nothing of it keeps running.
quit_program() {
    click_at "$main" "$1" "$2"
    local status=0
    for _ in $(seq 150); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 15 s after $exit_caption"
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || { cat "$scratch/program.log" >&2; fail "$exit_caption ended the program with exit code $status"; }
    if xdotool search --name "^$title\$" >/dev/null 2>&1; then
        fail "the main window is still there after $exit_caption"
    fi
    # The prefix's server ends only once its last process has: nothing of the
    # program, and no helper it started, is left.
    timeout 30 "$wineserver" -w || fail "processes in the Wine prefix outlive the program"
    echo "$exit_caption ended the program with exit code 0; nothing left running"
}

# A player's session with the program at the Windows path $1 in the folder
# $2: the skin, a calculation typed and read back, the author window's
# picture moving, and the exit button. The main window as it first showed is left in
# $scratch/main-$3.png and its size in $scratch/main-$3.size.
play() {
    local exe_windows=$1 program_dir=$2 name=$3
    start_program "$exe_windows"

    # The skin: applied, and its file gone from beside the executable.
    [ ! -e "$program_dir/$skin_file" ] || fail "$skin_file is left beside tollimar.exe"
    shot "$scratch/screen.png"
    local x y w h
    read -r x y w h < <(geometry "$main")
    convert "$scratch/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$scratch/main-$name.png"
    echo "$w $h" >"$scratch/main-$name.size"
    local share
    share=$(colour_share "$scratch/screen.png" "$main" "$skin_ground")
    echo "skin ground $skin_ground covers $share of the main window"
    awk -v s="$share" 'BEGIN { exit !(s > 0.3) }' || fail "the skin's window colour does not show"

    # 600 and 100 typed with real key events into the recovery-time inputs,
    # its button clicked, the hours read back through the clipboard; each
    # pressed in its middle, where the main window's table puts it.
    local typed=(600 100) at=0 input
    for input in "${CalculateRecoveryTime_inputs[@]}"; do
        click_control "$input"
        xdotool type --delay 60 "${typed[$((at++ % ${#typed[@]}))]}"
    done
    click_control "$calculate"
    sleep 0.5
    click_control "$hours"
    xdotool key --delay 80 ctrl+a ctrl+c
    sleep 0.5
    local result
    result=$(timeout 10 xclip -o -selection clipboard 2>/dev/null || true)
    echo "$hours reads \"$result\""
    [ "$result" = "5.208333333333333" ] || fail "600 / 100 gave \"$result\" in $hours"

    # The author button opens the author window; its picture moves.
    click_control "$author"
    local author_window
    author_window=$(wait_for_window "$AuthorWindow_title" 30) ||
        fail "${MainWindow_caption[$author]:-$author} opened no window titled $AuthorWindow_title"
    sleep 1
    shot "$scratch/author-1.png"
    sleep 3
    shot "$scratch/author-2.png"
    local ax ay aw ah
    read -r ax ay aw ah < <(geometry "$author_window")
    for n in 1 2; do
        convert "$scratch/author-$n.png" -crop "${aw}x${ah}+${ax}+${ay}" +repage "$scratch/picture-$n.png"
    done
    local changed
    changed=$(compare -metric AE "$scratch/picture-1.png" "$scratch/picture-2.png" null: 2>&1 || true)
    echo "the author picture changed in $changed pixels within 3 s"
    [ "${changed%%.*}" -gt 100 ] 2>/dev/null || fail "the author picture did not change between the screenshots"

    local exit_x exit_y
    read -r exit_x exit_y <<<"${MainWindow_centre[$exit_control]}"
    quit_program "$exit_x" "$exit_y"
    [ ! -e "$program_dir/$skin_file" ] || fail "$skin_file is left beside tollimar.exe"
}

# The text of a window as ink (black) on white: dark or strongly coloured
# pixels, which the captions are and the frames and fields are not.
ink() {
    convert "$1" -fx 'min(r,min(g,b)) < 0.45 ? 0 : 1' -type bilevel "$2"
}

# Every caption of the main window at 144 DPI against the same window at 96:
# each run of text found at 96 DPI (glyphs closer than a few pixels taken as
# one) holds at 144 DPI, at 1.5 times its place, ink at least 1.5 times as
# wide and high, less a few pixels of rounding, so none of it is cut off.
# (Thin strokes come out paler at the smaller size, so the ink at 96 DPI can
# be narrower than the text, never wider: it gives no upper bound.) Fails
# on the first caption that is not whole.
captions_whole() {
    local small=$scratch/ink-96.png big=$scratch/ink-144.png checked=0
    ink "$1" "$small"
    ink "$2" "$big"
    local geometry area w h x y
    while read -r geometry area; do
        IFS='x+' read -r w h x y <<<"$geometry"
        [ "$area" -ge 100 ] || continue
        local w1 h1 w2 h2
        read -r w1 h1 < <(convert "$small" -crop "$((w + 2))x$((h + 2))+$((x - 1))+$((y - 1))" +repage \
                              -trim -format '%w %h\n' info:)
        read -r w2 h2 < <(convert "$big" -crop "$((w * 3 / 2 + 4))x$((h * 3 / 2 + 4))+$((x * 3 / 2 - 2))+$((y * 3 / 2 - 2))" \
                              +repage -trim -format '%w %h\n' info:)
        awk -v a="$w1" -v b="$h1" -v c="$w2" -v d="$h2" \
            'BEGIN { exit !(c >= 1.5 * a - 3 && d >= 1.5 * b - 3) }' ||
            fail "the caption at $geometry of the 96-DPI main window is not whole at 144 DPI (${w2}x${h2} against ${w1}x${h1})"
        checked=$((checked + 1))
    done < <(convert "$small" -negate -morphology Dilate Rectangle:7x3 -negate \
                 -define connected-components:verbose=true -define connected-components:area-threshold=8 \
                 -connected-components 4 null: | awk '$NF == "gray(0)" { print $2, $4 }')
    # At least a run of text for each shown control with a caption (a caption
    # that breaks onto two lines, or into words, makes more).
    [ "$checked" -ge "$MainWindow_captions" ] ||
        fail "only $checked runs of text found in the 96-DPI main window, which shows $MainWindow_captions captions"
    echo "$checked captions whole at 144 DPI"
}

echo "-- the zip's folder"
play "$exe_windows" "$program_dir" zip

# The executable alone in an empty folder, as Explorer runs it from inside
# the zip: it needs nothing beside it, and leaves nothing there.
alone_dir=$folder/只有程序
mkdir "$alone_dir"
cp "$program_dir/tollimar.exe" "$alone_dir/"
echo "-- tollimar.exe alone in $("$wine" winepath -w "$alone_dir" | tr -d '\r')"
play "$("$wine" winepath -w "$alone_dir/tollimar.exe" | tr -d '\r')" "$alone_dir" alone
left=$(ls -A "$alone_dir")
[ "$left" = tollimar.exe ] || fail "the program left files beside itself: $(echo $left)"

# The same at 144 DPI, as Windows' display settings at 150 % make it: the
# main window 1.5 times its size at 96 DPI within a few pixels, and every
# caption whole.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
"$wineserver" -w
start_program "$("$wine" winepath -w "$alone_dir/tollimar.exe" | tr -d '\r')"
shot "$scratch/screen.png"
read -r x y w h < <(geometry "$main")
convert "$scratch/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$scratch/main-144.png"
read -r w96 h96 <"$scratch/main-alone.size"
echo "main window ${w96}x${h96} at 96 DPI, ${w}x${h} at 144 DPI"
awk -v a="$w96" -v b="$h96" -v c="$w" -v d="$h" \
    'BEGIN { dw = c - 1.5 * a; dh = d - 1.5 * b; exit !(dw * dw <= 16 && dh * dh <= 16) }' ||
    fail "the main window at 144 DPI is ${w}x${h}, not 1.5 times ${w96}x${h96}"
captions_whole "$scratch/main-alone.png" "$scratch/main-144.png"
read -r exit_x exit_y <<<"${MainWindow_centre[$exit_control]}"
quit_program $((exit_x * 3 / 2)) $((exit_y * 3 / 2))
