#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# A build folder built and installed without some of its folders (as the
# Windows Qt is): what those folders and the folders below them make is
# neither built nor installed, and everything else is, as with all and
# cmake --install.
source "$(dirname "$0")/check.sh"
source "$source_dir/scripts/lib/build-parts.sh"
for tool in cmake ninja; do
    command -v $tool >/dev/null || { echo "SKIPPED: no $tool here"; exit 77; }
done

# A project of four folders, each making and installing one file: keep/ and
# keep/below/ stay, drop/ and drop/deeper/ go.
fixture=$scratch/project
part() {
    local folder=$1 name=$2 below=${3:-}
    mkdir -p "$fixture/$folder"
    cat >"$fixture/$folder/CMakeLists.txt" <<PART
add_custom_command(OUTPUT $name.made COMMAND \${CMAKE_COMMAND} -E touch $name.made)
add_custom_target($name ALL DEPENDS $name.made)
install(FILES \${CMAKE_CURRENT_BINARY_DIR}/$name.made DESTINATION share)
${below:+add_subdirectory($below)}
PART
}
mkdir -p "$fixture"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(parts NONE)\nadd_subdirectory(keep)\nadd_subdirectory(drop)\n' \
    >"$fixture/CMakeLists.txt"
part keep kept below
part keep/below below
part drop dropped deeper
part drop/deeper deeper

built() {
    local build=$scratch/build-$1 prefix=$scratch/prefix-$1
    shift
    cmake -G Ninja -S "$fixture" -B "$build" -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
    local targets
    mapfile -t targets < <(default_targets_but "$build" "$@")
    ninja -C "$build" "${targets[@]}" >/dev/null || echo "(the build failed)"
    install_all_but "$build" "$@" >/dev/null 2>&1 || echo "(the install failed)"
    (cd "$build" && find . -name '*.made' | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
    echo "| $(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')"
}
expect_equal "drop/ and what is below it left out" \
    "keep/below/below.made keep/kept.made | share/below.made share/kept.made " "$(built without drop)"
expect_equal "nothing left out: all of it" \
    "drop/deeper/deeper.made drop/dropped.made keep/below/below.made keep/kept.made | share/below.made share/deeper.made share/dropped.made share/kept.made " \
    "$(built whole)"
expect_equal "only the folder below left out" \
    "drop/dropped.made keep/below/below.made keep/kept.made | share/below.made share/dropped.made share/kept.made " \
    "$(built without-deeper drop/deeper)"
finish_checks
