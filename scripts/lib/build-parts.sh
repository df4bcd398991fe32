# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# A CMake build folder (Ninja) built and installed without some of its
# folders: what scripts/lib/windows-qt.sh leaves out of Qt's build.
# Sourced; folders are given relative to the build folder (src/plugins/x).

# Prints what BUILD makes by default, less what the FOLDERS make: the
# targets of the folders' "all" rules, followed down from the top.
default_targets_but() {
    local build=$1
    shift
    awk -v left_out="$*" '
        function walk(target,   count, list, i) {
            count = split(inputs[target], list, " ")
            for (i = 1; i <= count; i++) {
                if (list[i] in skipped) continue
                if (list[i] in inputs) walk(list[i])
                else print list[i]
            }
        }
        $1 == "build" && $3 == "phony" && ($2 == "all:" || $2 ~ /\/all:$/) {
            name = substr($2, 1, length($2) - 1)
            inputs[name] = ""
            for (i = 4; i <= NF && $i != "|" && $i != "||"; i++) inputs[name] = inputs[name] " " $i
        }
        END {
            count = split(left_out, list, " ")
            for (i = 1; i <= count; i++) skipped[list[i] "/all"] = 1
            walk("all")
        }' "$build/build.ninja"
}

# Installs what BUILD made, less what the FOLDERS (and the folders below
# them) install: each folder's own install rules, as cmake --install runs
# them for every folder.
install_all_but() {
    local build=$1
    shift
    local script folder part
    (cd "$build" && find . -name cmake_install.cmake | LC_ALL=C sort) | while read -r script; do
        folder=${script#./}
        folder=${folder%cmake_install.cmake}
        for part in "$@"; do
            [[ $folder == "$part/"* ]] && continue 2
        done
        cmake -DCMAKE_INSTALL_LOCAL_ONLY=ON -DCMAKE_INSTALL_CONFIG_NAME=Release -P "$build/$script" || return 1
    done
}
