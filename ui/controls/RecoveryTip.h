// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// The words of the recovery-hours tooltip, free of Qt: reading the field's
// text as hours, splitting them into hours, minutes and seconds, and writing
// the sentence. Where the clock stands and what day it is come from the caller.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui::recoverytip {

// A time to wait, rounded to the nearest whole second (exact halves up).
// Rounding the whole time once keeps the parts consistent with each other:
// 2.722222222222222 hours (98 points at 3 a step) is 9799.999999999998 s and
// reads 2 h 43 min 20 s, not 2 h 43 min 19 s or a 60th second.
struct Wait {
    std::int64_t totalSeconds;
    std::int64_t hours;
    int minutes;
    int seconds;
};

// The wait that a field's text gives when the whole text is one finite,
// non-negative number of hours as the program writes numbers ("5.2", "1e-05",
// "-0"); nothing for an empty text, "inf", "nan", a negative number, a text
// with anything around the number, or more seconds than a double counts
// exactly (2^53, some 285 million years).
std::optional<Wait> ReadWait(std::string_view text);

// When the points are full, as the player's clock and calendar show it.
struct FullAt {
    int daysFromToday; // 0 today, 1 tomorrow, and so on
    bool sameYear;
    int year, month, day, hour, minute;
};

// "14:37", "明天 14:37", "12月22日 14:37" or "2027年1月3日 14:37".
std::string FullAtText(const FullAt& at);

// "5.208333333333333 小时 = 5 小时 12 分 30 秒，约 14:37 回满".
std::string TipText(std::string_view hoursText, const Wait& wait, const FullAt& at);

} // namespace ui::recoverytip
