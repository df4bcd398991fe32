// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

// A time to wait, rounded to the nearest whole second (exact halves up).
// Rounding the whole time once keeps the parts consistent with each other:
// 2.722222222222222 hours (98 points at 3 a step) is 9799.999999999998 s and
// reads 2 h 43 min 20 s, not 2 h 43 min 19 s or a 60th second.
struct RecoveryWait {
    std::int64_t totalSeconds;
    std::int64_t hours;
    int minutes;
    int seconds;
};

// The wait that the recovery hours' text gives when the whole text is one
// finite, non-negative number of hours as the program writes numbers ("5.2",
// "1e-05", "-0"); nothing for an empty text, "inf", "nan", a negative
// number, a text with anything around the number (blanks, a '+', a unit,
// full-width digits), or more seconds than a double counts exactly (2^53,
// some 285 million years). Both front ends tell the hours this way.
std::optional<RecoveryWait> ReadRecoveryWait(std::string_view text);

} // namespace calc
