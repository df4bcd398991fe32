# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT
#
# Sourced by the scripts that need one native build tree with the tools and
# the program, and any will do: the first of the day-to-day trees that is
# there already (dev, then release, then app), so that a script run beside
# the dev loop reuses its tree and configures nothing new; else the preset
# given, configured afresh.
#   native_preset FALLBACK   prints the preset to build
native_preset() {
    local preset
    for preset in dev release app; do
        if [ -f "build/$preset/CMakeCache.txt" ]; then
            echo "$preset"
            return
        fi
    done
    echo "$1"
}
